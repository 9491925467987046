#pragma once

#include <QtGlobal>

#include "platform/value/decimal.h"

namespace albor::packet_limits {

// What a data packet may declare and hold before the reader refuses it. Packets come from
// other programs and from hand-made copies; the largest real one, the store's, has some
// 331 000 rows of about twenty fields in some 60 MB, far below every limit here.
inline constexpr qint64 kMaxBytes = qint64{512} << 20;
inline constexpr int kMaxFields = 4096;
inline constexpr qint64 kMaxRows = 10'000'000;
// Fields × rows of a packet loaded into memory: every value takes its place even when null,
// so this bounds a loaded packet's memory (about 32 bytes a value, 1.6 GB) where sparse rows
// cost the file next to nothing.
inline constexpr qint64 kMaxValues = 50'000'000;
// Elements inside elements; a data packet uses four.
inline constexpr int kMaxDepth = 64;
// Scale of fixed and fixedFMT: what an exact 64-bit decimal keeps, as Firebird's NUMERIC.
inline constexpr int kMaxDecimals = Decimal::kMaxScale;
// Precision of fixed and fixedFMT: the platform's largest (fixedFMT).
inline constexpr int kMaxFixedWidth = 64;
}  // namespace albor::packet_limits
