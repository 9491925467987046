#pragma once

#include <Qt>

#include "platform/dataset/field_def.h"

namespace albor::ui {

// Numbers line up on their last digit, as the platform's grids and edits show numeric fields;
// everything else reads from the left.
inline Qt::Alignment fieldAlignment(FieldType type) {
    const bool numeric =
        type == FieldType::Integer || type == FieldType::Decimal || type == FieldType::Float;
    return Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace albor::ui
