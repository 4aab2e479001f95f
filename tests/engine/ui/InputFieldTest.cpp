// Input fields: focus from the event system, typed text from Input, the character limit, end of edit.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/backend/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using engine::ui::InputField;

namespace {
// Drives one input field the way a player would: a click gives it focus, then queued text and keys
// change it when the next frame runs. Nothing typed arrives before Frames(1), so each check
// follows a frame. Two listeners collect every change and every end of edit, which lets the test
// compare the whole history as well as the final text.
void Type(const std::string& s) {
    engine::Input::Queue(engine::InputEvent::TextInput(s));
}
void Press(engine::KeyCode k) {
    engine::Input::Queue(engine::InputEvent::Key(k, true));
    engine::Input::Queue(engine::InputEvent::Key(k, false));
}
}  // namespace

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocusedUpToItsLimit) {
    auto* rt = Box("Name", {.5f, .5f}, {400, 60});
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* label =
        RectTransform::Create("Text", rt->gameObject())->gameObject()->AddComponent<engine::ui::Text>();
    // Box already adds an Image, and that image serves as the placeholder.
    auto* hint = Box("Placeholder", rt->gameObject(), {.5f, .5f}, {10, 10})
                     ->gameObject()
                     ->GetComponent<engine::ui::Image>();
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 5;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    Type("ignored");
    Frames(1);
    EXPECT_EQ(field->text(), "") << "not focused";

    // The small placeholder lies over this same point, yet the click focuses the field that is its
    // parent.
    events->Click({960, 540});
    EXPECT_TRUE(field->isFocused());
    Type("ab");
    Frames(1);
    Type("c\xe4\xb8\xad\t");  // a wide character counts one; control characters never enter
    Frames(1);
    EXPECT_EQ(field->text(), "abc\xe4\xb8\xad");
    EXPECT_EQ(label->text, field->text());
    EXPECT_FALSE(hint->enabled());
    // Four characters are in, so only the x fits under the limit of five.
    Type("xyz");
    Frames(1);
    EXPECT_EQ(field->text(), "abc\xe4\xb8\xadx") << "cut at five characters";
    Press(engine::KeyCode::Backspace);
    Frames(1);
    // Removes the wide character whole, all three of its bytes. A frame between the two presses
    // gives each its own entry in the change list.
    Press(engine::KeyCode::Backspace);
    Frames(1);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "abc\xe4\xb8\xad", "abc\xe4\xb8\xadx",
                                                 "abc\xe4\xb8\xad", "abc"}));

    Press(engine::KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    Type("d");
    Frames(1);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});

    // A click elsewhere ends the edit too; text from code is cut to the limit.
    events->Click({960, 540});
    // The text is still "abc", so the second entry shows that leaving the field is reported even
    // without a change.
    events->Click({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    field->SetText("123456789");
    EXPECT_EQ(field->text(), "12345");
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}
