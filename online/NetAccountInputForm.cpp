// Account field rules.
#include "online/NetAccountInputForm.h"

#include <regex>
#include <stdexcept>

#include "online/InputWithTipsBase.h"
#include "online/OnlineLayout.h"

namespace TamselPuzzle {

// Finds the first rule an account text breaks and shows its term in a balloon. BrokenRule does the
// judging without touching the form; CheckInput applies it to the field's current text, and Fill
// runs the same check after setting a text.
std::string NetAccountInputForm::BrokenRule(NetAccountInputType type, const std::string& text) {
    // An empty field breaks no rule, so CheckInput returns true for it and hides the balloon.
    if (text.empty()) return "";
    switch (type) {
        case NetAccountInputType::PhoneRegister:
            return std::regex_match(text, std::regex("^[0-9]*$")) ? "" : "MSG/phone_number_rule";
        case NetAccountInputType::Login:
        case NetAccountInputType::AccountRegister: {
            // The order decides which term is shown: "1234" is refused as numeric when
            // registering, but for its length at login, where digits alone are allowed.
            if (!std::regex_match(text, std::regex("^[0-9a-zA-Z_]{1,}$"))) return "MSG/username_rule";
            if (type == NetAccountInputType::AccountRegister &&
                std::regex_match(text, std::regex("^[0-9]*$")))
                return "MSG/username_cannot_be_numeric";
            if (text.front() == '_') return "MSG/username_cannot_start_with_underscore";
            const std::size_t n = InputWithTipsBase::Units(text);
            return n >= 5 && n <= 16 ? "" : "MSG/username_length";
        }
    }
    throw std::invalid_argument("NetAccountInputForm: unknown input type");
}

void NetAccountInputForm::Init() {
    if (inputAccount) inputAccount->SetText("");
    if (balloon) balloon->SetActive(false);
}

bool NetAccountInputForm::CheckInput() {
    const std::string broken = BrokenRule(type, InputStr());
    // The text is replaced just when a rule is broken; otherwise the hidden balloon keeps its last
    // one.
    if (!broken.empty()) SetBalloonText(broken);
    if (balloon) balloon->SetActive(!broken.empty());
    return broken.empty();
}

void NetAccountInputForm::SetBalloonText(const std::string& term) {
    OnlineLayout::SetTerm(balloonText.Get(), term);
}

void NetAccountInputForm::Fill(const std::string& text) {
    if (inputAccount) inputAccount->SetText(text);
    CheckInput();
}

}  // namespace TamselPuzzle
