// Plain UI text.
#include "ui/UiText.h"

#include "ui/MonospaceTextGenerator.h"

namespace TamselPuzzle {

// The monospace generator is made on first use; one set beforehand is kept.
ITextGenerator& UiText::TextGenerator() {
    if (!cachedTextGenerator) cachedTextGenerator = std::make_shared<MonospaceTextGenerator>();
    return *cachedTextGenerator;
}

}  // namespace TamselPuzzle
