#include <cstddef>

#include "lumari/tables.h"
#include "picture/exchange.h"
#include "picture/file_mapping.h"
#include "picture/image_format.h"

namespace {

constexpr Word withPictures = 2;
constexpr Word everywhere = withPictures | NeedsNoHostPicture;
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
    Member("YieldTicks", "Integer", everywhere, offsetof(PictureKZV, YieldTicks), writable),
    Member("RedOffset", "Integer", everywhere, offsetof(PictureKZV, RedOffset)),
    Member("GreenOffset", "Integer", everywhere, offsetof(PictureKZV, GreenOffset)),
    Member("BlueOffset", "Integer", everywhere, offsetof(PictureKZV, BlueOffset)),
    Member("GrayOffset", "Integer", everywhere, offsetof(PictureKZV, GrayOffset)),
    Member("AlphaOffset", "Integer", everywhere, offsetof(PictureKZV, AlphaOffset)),
    Member("Width", "Integer", everywhere, offsetof(PictureKZV, Width)),
    Member("Height", "Integer", everywhere, offsetof(PictureKZV, Height)),
    Member("PixelSize", "Integer", everywhere, offsetof(PictureKZV, PixelSize)),
    Member("RowSize", "Integer", everywhere, offsetof(PictureKZV, RowSize)),
    Member("ImageFormat", "Integer", everywhere, offsetof(PictureKZV, ImageFormat)),
    Computed("ImageFormatString", "String", everywhere, ImageFormatString),
    Member("MappingBlockSize", "Integer", everywhere, offsetof(PictureKZV, MappingBlockSize),
           AssignMappingBlockSize),
    Member("RowOffset", "Integer", everywhere, offsetof(PictureKZV, RowOffset)),
    Member("DebugPictureEnabled", "Boolean", withPictures, offsetof(PictureKZV, DebugPictureEnabled),
           writable),
    Computed("DebugPicture", "Picture", withPictures, DebugPicture),
    Member("IsGray", "Boolean", everywhere, offsetof(PictureKZV, IsGray)),
    Member("IsRGB", "Boolean", everywhere, offsetof(PictureKZV, IsRGB)),
    Member("HasGreen", "Boolean", everywhere, offsetof(PictureKZV, HasGreen)),
    Member("HasRed", "Boolean", everywhere, offsetof(PictureKZV, HasRed)),
    Member("HasBlue", "Boolean", everywhere, offsetof(PictureKZV, HasBlue)),
    Member("HasGray", "Boolean", everywhere, offsetof(PictureKZV, HasGray)),
    Member("HasAlpha", "Boolean", everywhere, offsetof(PictureKZV, HasAlpha)),
    Member("Valid", "Boolean", everywhere, offsetof(PictureKZV, Valid)),
    Member("IsMapping", "Boolean", everywhere, offsetof(PictureKZV, IsMapping)),
    Member("Parent", "PictureKZV", everywhere, offsetof(PictureKZV, Parent)),
    Member("Factory", "PictureFactoryKZV", everywhere, offsetof(PictureKZV, Factory), writable),
    Member("Target", "Picture", withPictures, offsetof(PictureKZV, Target)),
    Computed("Memory", "Memoryblock", everywhere, Memory),
    Member("MemoryTarget", "Memoryblock", everywhere, offsetof(PictureKZV, MemoryTarget)),
    Computed("TotalSize", "Int64", everywhere, TotalSize),
});
