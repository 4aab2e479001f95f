// The title's story book built from the story asset: the book controller with its graph and stacked pages,
// the book's view (chapter select, level pages, task area, story and narrative pages) and the credits.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class StoryBookManager;
struct StoryData;

class StoryBookLayout {
  public:
    static constexpr const char* kBookGraph = "book.json";
    static constexpr const char* kCreditsGraph = "credits.json";

    // Everything under `canvas` (the 2D pages) and a scene root (the controller and its 3D pages).
    static StoryBookManager* Build(engine::GameObject* canvas, const StoryData& story);

    // Terms of the story's texts.
    static std::string ChapterTitleTerm(int chapter);
    static std::string ChapterStoryTerm(int chapter, int page);
    static std::string NarrativeTerm(const std::string& mapName, int page);
    static std::string CreditTerm(int page);
};

}  // namespace TamselPuzzle
