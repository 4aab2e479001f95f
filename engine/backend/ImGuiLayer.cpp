// Dear ImGui frames and fonts.
#include "engine/backend/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"

namespace engine {
namespace {
// Ties Dear ImGui to an SDL2 window with an OpenGL3 context and picks its font. Create makes the
// context, starts both backends, then loads the font, whose glyph set comes from the localised
// texts. Each frame, events go in through ProcessEvent, UI calls belong between BeginFrame and
// EndFrame, and EndFrame draws them. The destructor undoes whatever Create managed to start.
constexpr const char* kCjkFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
};
// Face 2 of the collection is the simplified Chinese one, which the Chinese texts want.
constexpr int kPreferredFace = 2;

std::uint32_t BigEndian32(const std::vector<char>& b, std::size_t at) {
    // The step through unsigned char stops a byte of 0x80 or more from being sign-extended and
    // filling the higher bytes with ones.
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// The face to use: the preferred one in a collection that has it, otherwise the first.
int FaceIndex(const std::vector<char>& bytes) {
    // A collection starts with the tag ttcf and keeps its face count at offset 8, so 12 bytes must
    // exist before the count is read. A plain font file has only face 0.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "ttcf", 4) != 0) return 0;
    // Faces count from 0, so face 2 needs a count of at least 3: a count of 5 gives 2, a count of
    // 2 gives 0.
    return BigEndian32(bytes, 8) > static_cast<std::uint32_t>(kPreferredFace) ? kPreferredFace : 0;
}
}  // namespace

std::vector<ImWchar> ImGuiLayer::GlyphRanges(const std::u32string& chars) {
    std::vector<char32_t> cps(chars.begin(), chars.end());
    for (char32_t c = 0x20; c <= 0xFF; ++c) cps.push_back(c);
    std::sort(cps.begin(), cps.end());
    // unique drops only neighbouring duplicates, so it relies on the sort above; the merge below
    // needs ascending order too.
    cps.erase(std::unique(cps.begin(), cps.end()), cps.end());
    std::vector<ImWchar> ranges;
    for (char32_t c : cps) {
        // A 0 inside the list would end it early for ImGui.
        if (c == 0 || c > 0xFFFF) continue;
        // back() is the end of the last pair, so a consecutive character just extends it. After
        // Latin-1, the characters 4E00, 4E01 and 4E03 give 20-FF, 4E00-4E01, 4E03-4E03, then 0.
        if (!ranges.empty() && ranges.back() + 1u == c) {
            ranges.back() = static_cast<ImWchar>(c);
        } else {
            ranges.push_back(static_cast<ImWchar>(c));
            ranges.push_back(static_cast<ImWchar>(c));
        }
    }
    ranges.push_back(0);
    return ranges;
}

std::string ImGuiLayer::FindCjkFont() {
    std::error_code ec;
    for (const char* path : kCjkFonts)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    // The system cursor's image and visibility are Cursor's; left to ImGui, every frame would reset them
    // to a shown arrow.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
    layer->sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    layer->glBackend_ = layer->sdlBackend_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    // True only if both backends started. Returning here destroys the layer, and its flags make
    // the destructor shut down just the part that ran.
    if (!layer->glBackend_) {
        Log::Warning("[ImGui] the SDL2 or OpenGL3 backend did not start; no UI is drawn");
        return nullptr;
    }
    layer->_loadFont();
    return layer;
}

ImGuiLayer::~ImGuiLayer() {
    // Reverse order of Create; the context goes last because both backends keep their state in it.
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::_loadFont() {
    ImGuiIO& io = ImGui::GetIO();
    std::string path = FindCjkFont();
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened also ends up here, as it yields no bytes.
        if (in.bad() || bytes.empty()) {
            Log::Warning("[ImGui] cannot read the font " + path + "; using the built-in font");
        } else {
            // Kept in a member because the atlas stores only the pointer and reads the ranges
            // later, when it builds.
            ranges_ = GlyphRanges(Localization::AllCharacters());
            ImFontConfig config;
            config.FontNo = FaceIndex(bytes);
            // The atlas owns and frees the data, so it comes from ImGui's allocator.
            void* data = ImGui::MemAlloc(bytes.size());
            std::memcpy(data, bytes.data(), bytes.size());
            if (io.Fonts->AddFontFromMemoryTTF(data, static_cast<int>(bytes.size()), kFontSize, &config,
                                               ranges_.data())) {
                fontPath_ = path;
                return;
            }
            Log::Warning("[ImGui] the font " + path + " does not load; using the built-in font");
        }
    }
    // Reached when no font was found, read or loaded; fontPath_ then stays empty.
    io.Fonts->AddFontDefault();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::BeginFrame() {
    // Both backends go before ImGui::NewFrame, which uses the display size and time step the SDL2
    // one sets.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    // Render closes the frame and fills the draw data that the next line fetches.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
