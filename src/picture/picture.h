// The record behind every PictureKZV object.
#pragma once

#include <optional>

#include "host/definitions.h"
#include "picture/layout.h"
#include "picture/rectangle.h"

// The host allocates it with the object, filled with zeros, and reads the plain properties straight from it.
// Once a picture is Valid, its size and channels never change; only its storage can go away.
struct PictureKZV {
    int YieldTicks;      // in units of 16 ms; 0 or less never yields
    int LastYieldTime;   // in the same units
    REALobject Factory;  // the host's to keep alive
    REALobject MemoryTarget;
    HostBoolean DebugPictureEnabled;

    // Channel c of pixel x is byte x * PixelSize + offset of its row. A clipped view has its left edge
    // added to the offsets, which may therefore exceed PixelSize.
    int RedOffset;
    bool IsGray;
    int GreenOffset;
    bool IsRGB;
    int BlueOffset;
    bool HasGreen;
    int GrayOffset;
    bool HasRed;
    int AlphaOffset;
    bool HasBlue;
    int Width;
    bool HasGray;
    int Height;
    bool HasAlpha;
    int PixelSize;
    bool Valid;  // storage was set up; stays true after Close
    int RowSize;
    int ImageFormat;  // of a view: the channels it shows, not where they lie
    int RowOffset;    // the storage row that is this picture's row 0
    Int64 TotalSize;

    // One reference is held to each of these.
    REALobject Parent;
    REALobject FilePath;
    REALobject Target;
    REALstring MappingPath;

    bool IsClosing;  // Close is under way, and may be running the user's destructors
    bool OwnsPixels;
    Byte* PixelBase;  // the storage, or the window of it that is mapped now
    bool OwnsMapping;
    void* MappingFile;
    bool ViewMapped;
    void* MappingHandle;
    bool IsMapping;
    int MappingBlockSize;
    Byte* (*RowAccessor)(PictureKZV&, int row);  // nil before construction and after Close
    int FirstMappedRow;
    int LastMappedRow;
    int RowsPerView;

    // The open views of this picture, as a linked list, so that Close can take the storage from them too.
    PictureKZV* FirstView;
    PictureKZV* NextView;
    PictureKZV** LinkToView;  // the pointer in the parent's list that points here
};

// Defined with Lumari's tables.
extern ClassDefinition PictureClass;

inline PictureKZV& DataOf(REALobject picture) {
    return *reinterpret_cast<PictureKZV*>(reinterpret_cast<Byte*>(picture) + PictureClass.ClassDataOffset);
}

inline Size SizeOf(const PictureKZV& picture) { return {picture.Width, picture.Height}; }

inline bool HasRoomFor(const PictureKZV& picture, Size size) {
    return picture.Width >= size.width && picture.Height >= size.height;
}

// Nothing for ImageFormatScaling and for unknown formats.
std::optional<PixelKind> KindOf(const PictureKZV& picture);

// Of a picture that has a kind.
Layout LayoutOf(const PictureKZV& picture);

// The storage column of the picture's pixel 0.
int FirstColumn(const PictureKZV& picture);

// Whether one is a view of the other, or both are views of a third.
inline bool ShareStorage(const PictureKZV& one, const PictureKZV& other) {
    return one.IsMapping ? one.MappingHandle == other.MappingHandle : one.PixelBase == other.PixelBase;
}

// Opens every pixel operation, and gives the host a turn if one is due.
bool ReadyForPixels(PictureKZV& picture);

// Gives the host a turn if one is due. The host may run any code meanwhile, Close included.
void CheckYield(PictureKZV& picture);

Int64 TotalSize(REALobject self);
REALobject Memory(REALobject self);
