// Pictures of the 3D book's pages, drawn in code: paper shaded towards the spine, and the art of the
// chapter and level spreads in each chapter's colour.
//
// A page quad shows one half of its image (the renderer's projection puts a face along the mesh's y
// axis on the image's top half); each picture is drawn in both halves. A page's back is seen mirrored, so
// backs are uploaded under a name of their own, mirrored back.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Image.h"

namespace TamselPuzzle {

class BookTextures {
  public:
    // Plain paper: what a page without a picture shows.
    static constexpr const char* kPaper = "book/paper";
    static constexpr int kWidth = 512;
    static constexpr int kHalfHeight = 576;

    // The page as the reader sees it; `leftPage`: it lies left of the spine.
    static engine::Image Draw(const std::string& name, bool leftPage);
    // A printed page (a picture of the 2D page with a transparent ground) on the paper of a page.
    static engine::Image PrintOn(const engine::Image& print, bool leftPage);
    // The uploadable texture: the page in both halves, mirrored for a page's back.
    static engine::Image ForQuad(const engine::Image& page, bool back);
    static std::string BackName(const std::string& name) { return name + " (back)"; }
    // Uploads front and back of every name to the window's renderer; nothing headless.
    static void Upload(const std::vector<std::string>& names);
};

}  // namespace TamselPuzzle
