/*
 * Creates the objects of a graph and keeps the texts of its decimals. NewClass, NewString and
 * NewArray get an empty slot from NewObject, which also lists it in creation order, and then fill
 * in its kind.
 */
#include "core/save/NrbfGraph.h"

NrbfObject* NrbfGraph::NewObject() {
    // The counter starts at kBlock, so the first call allocates too; object 65 opens the second
    // block and earlier pointers stay valid.
    if (usedInBlock_ == kBlock) {
        blocks_.push_back(std::make_unique<NrbfObject[]>(kBlock));
        usedInBlock_ = 0;
    }
    objects.push_back(&blocks_.back()[usedInBlock_++]);
    return objects.back();
}

NrbfObject* NrbfGraph::NewClass(std::shared_ptr<const NrbfClassInfo> info, bool nested) {
    NrbfObject* o = NewObject();
    o->kind = NrbfObjectKind::Class;
    o->nested = nested;
    // Sized before info is moved away below.
    o->values.resize(info ? info->memberNames.size() : 0);
    o->classInfo = std::move(info);
    return o;
}

NrbfObject* NrbfGraph::NewString(std::string text) {
    NrbfObject* o = NewObject();
    o->kind = NrbfObjectKind::String;
    o->record = NrbfRecordType::BinaryObjectString;
    o->text = std::move(text);
    return o;
}

NrbfObject* NrbfGraph::NewArray(NrbfTypeInfo elementType, int32_t length) {
    NrbfObject* o = NewObject();
    o->kind = NrbfObjectKind::Array;
    o->record = NrbfRecordType::BinaryArray;
    o->arrayKind = NrbfArrayKind::Single;
    o->lengths = {length < 0 ? 0 : length};
    o->elementType = std::move(elementType);
    o->values.resize(static_cast<size_t>(o->lengths[0]));
    return o;
}

NrbfValue NrbfGraph::Decimal(std::string text) {
    decimals_.push_back(std::move(text));
    return NrbfValue::Raw(NrbfPrimitiveType::Decimal, decimals_.size() - 1);
}

const std::string& NrbfGraph::DecimalText(const NrbfValue& v) const {
    // Gives the returned reference something lasting to point at when the index is out of range.
    static const std::string none;
    return v.bits < decimals_.size() ? decimals_[v.bits] : none;
}
