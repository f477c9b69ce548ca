#pragma once
// Save documents to and from their file bytes: record -> graph -> stream, and back.
// Reading never runs a record's "new record" set-up: records are made by their
// descriptor's factory (plain field defaults) and filled from the file.
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveField.h"
#include "engine/base/Debug.h"

template <class T>
struct SaveReadResult {
    std::shared_ptr<T> document;       // null on failure
    std::string error;                 // why the read failed
    std::vector<std::string> warnings; // skipped and absent members
    // "Class.member": members of the file the records do not have, and members of the
    // records the file does not have. A document read with either is partial: its file
    // holds something the document lost, or lacked something the document made up.
    std::vector<std::string> unknownMembers;
    std::vector<std::string> missingMembers;
    bool ok() const { return document != nullptr; }
    bool partial() const { return !unknownMembers.empty() || !missingMembers.empty(); }
};

class SaveCodec {
public:
    // The document as a graph; the root is the document's object.
    template <class T>
    static NrbfGraph ToGraph(const T& document) {
        NrbfGraph g;
        SaveGraphBuilder b(g);
        g.root = b.Shared(&document);
        return g;
    }

    template <class T>
    static NrbfWriteResult Write(const T& document) {
        try {
            NrbfGraph g = ToGraph(document);
            return NrbfWriter::Write(g);
        } catch (const std::exception& e) {
            NrbfWriteResult r;
            r.error = std::string("write failed: ") + e.what();
            return r;
        }
    }

    // The document behind the root of a read graph, which must be of class T.
    template <class T>
    static SaveReadResult<T> FromGraph(const NrbfGraph& g) {
        SaveReadResult<T> r;
        try {
            SaveGraphLoader l(g);
            std::shared_ptr<T> doc;
            if (!g.root) {
                r.error = "no root object";
            } else if (l.Shared(NrbfValue::Of(g.root), doc) && doc) {
                r.document = std::move(doc);
            } else {
                r.error = l.Error().empty() ? std::string("unreadable document") : l.Error();
            }
            r.warnings = l.Warnings();
            r.unknownMembers = l.UnknownMembers();
            r.missingMembers = l.MissingMembers();
        } catch (const std::exception& e) {
            r.document.reset();
            r.error = std::string("read failed: ") + e.what();
        }
        return r;
    }

    // Reads a whole file's bytes; warnings are also logged.
    template <class T>
    static SaveReadResult<T> Read(std::span<const uint8_t> bytes, const NrbfReadLimits& limits = {}) {
        NrbfReadResult raw = NrbfReader::Read(bytes, limits);
        if (!raw.ok()) {
            SaveReadResult<T> r;
            r.error = raw.error;
            return r;
        }
        SaveReadResult<T> r = FromGraph<T>(*raw.graph);
        for (const auto& w : r.warnings) TesselEngine::Debug::LogWarning("[SaveCodec] " + w);
        return r;
    }
};
