#include <cstddef>

#include "lumari/tables.h"
#include "picture/exchange.h"
#include "picture/file_mapping.h"
#include "picture/image_format.h"

namespace {

constexpr Word pictureFlags = 2;
constexpr Word plainFlags = pictureFlags | NeedsNoHostPicture;
constexpr FunctionWord writable = FunctionWord::PlainMember();

// Read by the host straight from the record. Without a setter it is read-only.
PropertyDefinition Member(const char* name, const char* type, Word flags, Word offset,
                          FunctionWord setter = {}) {
    return {.Name = name,
            .Type = type,
            .Flags = flags,
            .Getter = FunctionWord::PlainMember(),
            .Setter = setter,
            .Param = offset};
}

PropertyDefinition Computed(const char* name, const char* type, Word flags, FunctionWord getter) {
    return {.Name = name, .Type = type, .Flags = flags, .Getter = getter};
}

}  // namespace

std::array<PropertyDefinition, 31> PictureProperties = std::to_array({
    Member("YieldTicks", "Integer", plainFlags, offsetof(PictureKZV, YieldTicks), writable),
    Member("RedOffset", "Integer", plainFlags, offsetof(PictureKZV, RedOffset)),
    Member("GreenOffset", "Integer", plainFlags, offsetof(PictureKZV, GreenOffset)),
    Member("BlueOffset", "Integer", plainFlags, offsetof(PictureKZV, BlueOffset)),
    Member("GrayOffset", "Integer", plainFlags, offsetof(PictureKZV, GrayOffset)),
    Member("AlphaOffset", "Integer", plainFlags, offsetof(PictureKZV, AlphaOffset)),
    Member("Width", "Integer", plainFlags, offsetof(PictureKZV, Width)),
    Member("Height", "Integer", plainFlags, offsetof(PictureKZV, Height)),
    Member("PixelSize", "Integer", plainFlags, offsetof(PictureKZV, PixelSize)),
    Member("RowSize", "Integer", plainFlags, offsetof(PictureKZV, RowSize)),
    Member("ImageFormat", "Integer", plainFlags, offsetof(PictureKZV, ImageFormat)),
    Computed("ImageFormatString", "String", plainFlags, ImageFormatString),
    Member("MappingBlockSize", "Integer", plainFlags, offsetof(PictureKZV, MappingBlockSize),
           AssignMappingBlockSize),
    Member("RowOffset", "Integer", plainFlags, offsetof(PictureKZV, RowOffset)),
    Member("DebugPictureEnabled", "Boolean", pictureFlags, offsetof(PictureKZV, DebugPictureEnabled),
           writable),
    Computed("DebugPicture", "Picture", pictureFlags, DebugPicture),
    Member("IsGray", "Boolean", plainFlags, offsetof(PictureKZV, IsGray)),
    Member("IsRGB", "Boolean", plainFlags, offsetof(PictureKZV, IsRGB)),
    Member("HasGreen", "Boolean", plainFlags, offsetof(PictureKZV, HasGreen)),
    Member("HasRed", "Boolean", plainFlags, offsetof(PictureKZV, HasRed)),
    Member("HasBlue", "Boolean", plainFlags, offsetof(PictureKZV, HasBlue)),
    Member("HasGray", "Boolean", plainFlags, offsetof(PictureKZV, HasGray)),
    Member("HasAlpha", "Boolean", plainFlags, offsetof(PictureKZV, HasAlpha)),
    Member("Valid", "Boolean", plainFlags, offsetof(PictureKZV, Valid)),
    Member("IsMapping", "Boolean", plainFlags, offsetof(PictureKZV, IsMapping)),
    Member("Parent", "PictureKZV", plainFlags, offsetof(PictureKZV, Parent)),
    Member("Factory", "PictureFactoryKZV", plainFlags, offsetof(PictureKZV, Factory), writable),
    Member("Target", "Picture", pictureFlags, offsetof(PictureKZV, Target)),
    Computed("Memory", "Memoryblock", plainFlags, Memory),
    Member("MemoryTarget", "Memoryblock", plainFlags, offsetof(PictureKZV, MemoryTarget)),
    Computed("TotalSize", "Int64", plainFlags, TotalSize),
});
