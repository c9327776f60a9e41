#include "picture/row_access.h"

#include <cstring>

#include "host/exceptions.h"
#include "host/heap_block.h"
#include "host/memory_blocks.h"
#include "host/strings.h"
#include "picture/row_kernels.h"
#include "picture/rows.h"
#include "picture/storage.h"

namespace {

bool HasStorage(const PictureKZV& picture) { return picture.Valid && picture.RowAccessor; }

// The three Require functions raise an exception when they answer false.
bool RequireInBounds(bool inBounds) {
    if (!inBounds) RaiseOutOfBoundsException("Index is out of bounds.");
    return inBounds;
}

bool RequireRow(const PictureKZV& picture, int index) {
    return RequireInBounds(index >= 0 && index < picture.Height);
}

bool RequireValue(const void* value) {
    if (!value) RaiseNilObjectException("Memoryblock is nil");
    return value != nullptr;
}

Byte* RowToRead(PictureKZV& picture, int index) {
    return HasStorage(picture) && RequireRow(picture, index) ? RowAt(picture, index) : nullptr;
}

// A caller's buffer: some rows of a picture's width in one format, without gaps.
struct Buffer {
    Buffer(const PictureKZV& picture, int rows, int format) {
        InitImageFormat(record, picture.Width, rows, format);
    }

    // A row beyond 32 bits is too long for any host value however many follow, and the product stays small.
    Int64 Length() const { return std::min<Int64>(PixelBytesPerRow(record), Int64{1} << 32) * record.Height; }

    std::size_t StartOf(int row) const { return static_cast<std::size_t>(PixelBytesPerRow(record) * row); }

    FormatRecord record{};
};

bool ReadRows(PictureKZV& picture, int top, const Buffer& buffer, ReadRowKernel kernel, Byte* bytes) {
    return ForEachRow(top, buffer.record.Height, NoYield, [&](int y) {
        const Byte* row = RowAt(picture, y);
        if (row) kernel(picture, buffer.record, row, bytes + buffer.StartOf(y - top));
        return row != nullptr;
    });
}

REALstring RowsAsString(PictureKZV& picture, int top, const Buffer& buffer) {
    const ReadRowKernel kernel = SelectReadRowKernel(picture, buffer.record, KeepAlpha);
    if (!kernel || buffer.Length() == 0) return nullptr;
    const HeapBlock<Byte> bytes = AllocateZeroed<Byte>(buffer.Length());
    if (!bytes || !ReadRows(picture, top, buffer, kernel, bytes.get())) return nullptr;
    return NewHostString(bytes.get(), static_cast<int>(buffer.Length()), EncodingRawBytes).release();
}

void WriteRows(PictureKZV& picture, int top, const Buffer& buffer, AlphaMode alpha, const Byte* bytes,
               bool isShort) {
    const WriteRowKernel kernel = SelectWriteRowKernel(buffer.record, picture, alpha);
    if (!bytes || !kernel || buffer.Length() == 0 || !RequireInBounds(!isShort)) return;
    ForEachRow(top, buffer.record.Height, NoYield, [&](int y) {
        Byte* row = RowAt(picture, y);
        if (row) kernel(picture, buffer.record, row, bytes + buffer.StartOf(y - top));
        return row != nullptr;
    });
}

void WriteRowsFromString(PictureKZV& picture, int top, const Buffer& buffer, REALstring bytes) {
    WriteRows(picture, top, buffer, KeepAlpha, HostStringText(bytes),
              HostStringLength(bytes) < buffer.Length());
}

}  // namespace

REALobject RawRow(REALobject self, int index) {
    Byte* row = RowToRead(DataOf(self), index);
    return row ? PtrToMemoryBlock(row) : nullptr;
}

REALobject Row(REALobject self, int index) {
    PictureKZV& picture = DataOf(self);
    return NewMemoryBlockFromBytes(RowToRead(picture, index), picture.RowSize).release();
}

void SetRow(REALobject self, int index, REALobject block) {
    PictureKZV& picture = DataOf(self);
    if (!RequireRow(picture, index) || !RequireValue(block) || !HasStorage(picture)) return;
    if (!RequireInBounds(!IsKnownToBeShorter(block, picture.RowSize))) return;
    Byte* row = RowAt(picture, index);
    const Byte* bytes = memoryBlockGetPtr(block);
    if (row && bytes) std::memmove(row, bytes, picture.RowSize);
}

REALobject RowInFormat(REALobject self, int index, int format) {
    return RowInFormatInverting(self, index, format, false);
}

void SetRowInFormat(REALobject self, int index, int format, REALobject block) {
    SetRowInFormatInverting(self, index, format, false, block);
}

REALobject RowInFormatInverting(REALobject self, int index, int format, HostBoolean invertAlpha) {
    PictureKZV& picture = DataOf(self);
    const Byte* row = RowToRead(picture, index);
    const Buffer buffer(picture, 1, format);
    const ReadRowKernel kernel =
        SelectReadRowKernel(picture, buffer.record, invertAlpha ? InvertAlpha : KeepAlpha);
    if (!row || !kernel || !FitsHostSize(buffer.Length())) return nullptr;

    Reference block(newMemoryBlock(static_cast<int>(buffer.Length())));
    Byte* bytes = block ? memoryBlockGetPtr(block.get()) : nullptr;
    if (!bytes) return nullptr;
    kernel(picture, buffer.record, row, bytes);
    return block.release();
}

void SetRowInFormatInverting(REALobject self, int index, int format, HostBoolean invertAlpha,
                             REALobject block) {
    PictureKZV& picture = DataOf(self);
    if (!RequireValue(block) || !HasStorage(picture) || !RequireRow(picture, index)) return;
    const Buffer buffer(picture, 1, format);
    WriteRows(picture, index, buffer, invertAlpha ? InvertAlpha : KeepAlpha, memoryBlockGetPtr(block),
              IsKnownToBeShorter(block, buffer.Length()));
}

REALstring RowStringInFormat(REALobject self, int index, int format) {
    PictureKZV& picture = DataOf(self);
    if (!HasStorage(picture) || !RequireRow(picture, index)) return nullptr;
    return RowsAsString(picture, index, Buffer(picture, 1, format));
}

void SetRowStringInFormat(REALobject self, int index, int format, REALstring bytes) {
    PictureKZV& picture = DataOf(self);
    if (!RequireValue(bytes) || !HasStorage(picture) || !RequireRow(picture, index)) return;
    WriteRowsFromString(picture, index, Buffer(picture, 1, format), bytes);
}

REALstring DataStringInFormat(REALobject self, int format) {
    PictureKZV& picture = DataOf(self);
    return HasStorage(picture) ? RowsAsString(picture, 0, Buffer(picture, picture.Height, format)) : nullptr;
}

void SetDataStringInFormat(REALobject self, int format, REALstring bytes) {
    PictureKZV& picture = DataOf(self);
    if (!RequireValue(bytes) || !HasStorage(picture)) return;
    WriteRowsFromString(picture, 0, Buffer(picture, picture.Height, format), bytes);
}
