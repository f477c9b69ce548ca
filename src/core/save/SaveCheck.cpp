/*
 * Turns save bytes into a verdict and a printable report. A folder check lists its files and
 * checks them one by one: the bytes are read, parsed into a graph, and bound through the binder
 * registered for the root's class name. A failure at one of these steps ends the check of that
 * file with a reason. The checks only fill a Report; turning it into text, with every string taken
 * from the file escaped, is left to Describe.
 */
#include "core/save/SaveCheck.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "core/save/SaveFile.h"

SaveCheck::Report SaveCheck::CheckBytes(const std::string& name, std::span<const uint8_t> bytes) const {
    Report rep;
    rep.file = name;
    NrbfReadResult r = NrbfReader::Read(bytes);
    if (!r.ok()) {
        rep.reason = r.error;
        return rep;
    }
    // Extra bytes after a complete stream do not count as damage; they only leave a note.
    if (r.trailingBytes) rep.notes.push_back(fmt::format("{0} bytes after the end record ignored", r.trailingBytes));
    const NrbfObject* root = r.graph->root;
    if (root->IsClass()) {
        // The class name comes from the file and must equal a registered name exactly. A document
        // with no binder still counts as good, with a note that its members were not compared.
        auto it = binders_.find(root->ClassName());
        if (it != binders_.end()) {
            Binding b = it->second(*r.graph);
            // Copied before the error test, so a report of a failed binding carries its warnings
            // too, although Describe prints notes only for good files that are not partial.
            rep.notes.insert(rep.notes.end(), b.warnings.begin(), b.warnings.end());
            if (!b.error.empty()) {
                rep.reason = b.error;
                return rep;
            }
            rep.unknownMembers = std::move(b.unknownMembers);
            rep.missingMembers = std::move(b.missingMembers);
            rep.partial = !rep.unknownMembers.empty() || !rep.missingMembers.empty();
        } else {
            rep.notes.push_back("document class " + root->ClassName() + " not checked against a record class");
        }
    } else {
        rep.notes.push_back("the root is not a document");
    }
    // Set last, so each early return above leaves the report as damaged.
    rep.good = true;
    return rep;
}

SaveCheck::Report SaveCheck::CheckFile(const std::filesystem::path& file) const {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!SaveFile::Read(file, bytes, &error)) {
        Report rep;
        rep.file = file.filename().string();
        rep.unreadable = true;
        rep.reason = error;
        return rep;
    }
    return CheckBytes(file.filename().string(), bytes);
}

bool SaveCheck::CheckFolder(const std::filesystem::path& dir, std::vector<Report>& reports, std::string& error) const {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "not a folder: " + dir.string();
        return false;
    }
    // Both the constructor and increment report through ec instead of throwing. A failure ends the
    // loop, so ec has to be tested afterwards to tell a broken listing from a finished one.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".bytes") files.push_back(it->path());
    if (ec) {
        error = "cannot list " + dir.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration has no fixed order; sorting makes the reports come out the same on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) reports.push_back(CheckFile(f));
    return true;
}

std::filesystem::path SaveCheck::SaveFolderOf(const std::filesystem::path& dir) {
    std::error_code ec;
    const std::filesystem::path saves = dir / "UserData";
    if (!std::filesystem::is_directory(saves, ec)) return dir;
    // One ".bytes" file directly in the folder is enough to prefer it over "UserData". If the
    // listing fails, the loop just ends and "UserData" is returned.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".bytes") return dir;
    return saves;
}

std::string SaveCheck::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [&out](unsigned char c) { out += fmt::format("\\x{:02x}", c); };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence of a character that is not a control character is kept.
        std::size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // Takes the payload bits of the lead byte; the loop adds six bits per continuation byte.
        // For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9, which is kept.
        char32_t cp = len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
        bool ok = len != 0 && i + len <= text.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Overlong forms are refused, such as E0 80 80, which would decode to 0. Surrogates,
        // values above 0x10FFFF, C1 controls, line and paragraph separators and direction controls
        // are refused as well.
        ok = ok && !(len == 3 && cp < 0x800) && !(len == 4 && (cp < 0x10000 || cp > 0x10ffff)) &&
             !(cp >= 0xd800 && cp <= 0xdfff) && !(cp >= 0x80 && cp < 0xa0) && cp != 0x2028 && cp != 0x2029 &&
             !(cp >= 0x202a && cp <= 0x202e) && !(cp >= 0x2066 && cp <= 0x2069);
        if (ok) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            // Only the lead byte is consumed, and the bytes after it are examined afresh. C2 85
            // therefore comes out as "\xc2\x85", and printable text after a broken lead byte
            // survives.
            hex(c);
            ++i;
        }
    }
    return out;
}

std::string SaveCheck::Describe(const Report& r) {
    auto join = [](const std::vector<std::string>& items) {
        std::string out;
        for (const auto& i : items) out += (out.empty() ? "" : ", ") + Escape(i);
        return out;
    };
    std::string out = Escape(r.file);
    if (r.unreadable) {
        out += ": unreadable: " + Escape(r.reason);
    } else if (!r.good) {
        out += ": damaged: " + Escape(r.reason);
    } else if (r.partial) {
        out += ": partial:";
        if (!r.unknownMembers.empty()) out += " unknown members " + join(r.unknownMembers) + ";";
        if (!r.missingMembers.empty()) out += " missing members " + join(r.missingMembers) + ";";
        // Drops the last ";". This relies on a partial report naming at least one member, which
        // CheckBytes ensures.
        out.pop_back();
        out += " (the game reads it and keeps a copy before it overwrites it)";
    } else {
        out += ": good";
    }
    out += "\n";
    if (r.good && !r.partial)
        for (const auto& n : r.notes) out += "  note: " + Escape(n) + "\n";
    return out;
}
