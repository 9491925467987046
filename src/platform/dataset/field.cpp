#include "platform/dataset/field.h"

#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

namespace albor {

// A handle kept across a reopening that brought fewer fields must not read past them.
void Field::checkIndex() const {
    if (index_ >= dataset_->fieldCount())
        throw DatasetError(dataset_->name() + QStringLiteral(": Field index out of range"));
}

const FieldDef& Field::def() const {
    checkIndex();
    return dataset_->fieldDefs()[static_cast<std::size_t>(index_)];
}

const Value& Field::value() const {
    const auto& values = dataset_->currentValues();
    checkIndex();
    return values[static_cast<std::size_t>(index_)];
}

void Field::setValue(const Value& value) {
    checkIndex();
    dataset_->setFieldValue(index_, value);
}

}  // namespace albor
