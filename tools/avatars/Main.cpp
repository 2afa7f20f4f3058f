// Paints the built-in avatars into their atlas: `avatar-atlas FILE` writes it as a PNG.
#include <cstdio>
#include <filesystem>

#include "Game/Scenes/Theme/AvatarArt.h"
#include "Platform/Base/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: avatar-atlas FILE\n", stderr);
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const std::string png = art::PaintAvatarAtlas().EncodePng();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (png.empty() || !engine::Files::WriteAtomically(file, png, engine::Files::Durability::Relaxed)) {
        std::fprintf(stderr, "avatar-atlas: %s cannot be written\n", file.c_str());
        return 1;
    }
    return 0;
}
