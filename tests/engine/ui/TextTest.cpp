// Text sizes headless: the estimate that lets layouts compute without a font.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"

TEST(TextTest, HeadlessPreferredSizeIsEstimatedPerCharacterAndLine) {
    struct Case {
        const char* text;
        float fontSize;
        glm::vec2 want;
    };
    const Case cases[] = {
        {"", 20, {0, 0}},
        {"Play", 20, {40, 20}},
        {"\xe5\x9c\xb0\xe5\x9b\xbe", 30, {60, 30}},  // two wide characters
        {"ab\nabcd\n", 10, {20, 30}},                // the widest line; a trailing break adds a line
        {"\xff"
         "a",
         10,
         {10, 10}},  // a stray byte counts as one narrow character
    };
    for (const Case& c : cases) {
        engine::ui::Text t;
        t.text = c.text;
        t.fontSize = c.fontSize;
        EXPECT_EQ(t.preferredSize(), c.want) << c.text;
    }
}
