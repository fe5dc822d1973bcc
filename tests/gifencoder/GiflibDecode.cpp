#include "GiflibDecode.h"

#include <gif_lib.h>

#include <cstring>
#include <set>

namespace giftest {

namespace {

void drawFrame(const SavedImage& image, const ColorMapObject* map, int transparent, int width,
               std::vector<std::uint8_t>& canvas) {
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
        for (int x = 0; x < d.Width; ++x) {
            const int index = image.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
            if (index == transparent || index >= map->ColorCount) {
                continue;
            }
            const std::size_t at = (static_cast<std::size_t>(d.Top + y) * width + d.Left + x) * 3;
            canvas[at] = map->Colors[index].Red;
            canvas[at + 1] = map->Colors[index].Green;
            canvas[at + 2] = map->Colors[index].Blue;
        }
    }
}

void clearArea(const GifImageDesc& d, int width, std::vector<std::uint8_t>& canvas) {
    for (int y = d.Top; y < d.Top + d.Height; ++y) {
        std::memset(&canvas[(static_cast<std::size_t>(y) * width + d.Left) * 3], 0,
                    static_cast<std::size_t>(d.Width) * 3);
    }
}

}  // namespace

GiflibDecoded decodeWithGiflib(const std::string& path) {
    GiflibDecoded decoded;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) {
        return decoded;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return decoded;
    }
    decoded.width = gif->SWidth;
    decoded.height = gif->SHeight;
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(gif->SWidth) * gif->SHeight * 3, 0);
    decoded.ok = true;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) {
            decoded.ok = false;
            break;
        }
        StoredFrame frame{image.ImageDesc.Left,     image.ImageDesc.Top, image.ImageDesc.Width,
                          image.ImageDesc.Height,   control.DelayTime,   control.DisposalMode,
                          control.TransparentColor, map->ColorCount,     0};
        std::set<int> used;
        const std::size_t pixels =
            static_cast<std::size_t>(image.ImageDesc.Width) * image.ImageDesc.Height;
        for (std::size_t p = 0; p < pixels; ++p) {
            if (image.RasterBits[p] != control.TransparentColor) {
                used.insert(image.RasterBits[p]);
            }
        }
        frame.coloursUsed = static_cast<int>(used.size());
        decoded.frames.push_back(frame);

        const std::vector<std::uint8_t> before = canvas;
        drawFrame(image, map, control.TransparentColor, gif->SWidth, canvas);
        for (int h = 0; h < control.DelayTime; ++h) {
            decoded.hundredths.push_back(canvas);
        }
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            clearArea(image.ImageDesc, gif->SWidth, canvas);
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

}  // namespace giftest
