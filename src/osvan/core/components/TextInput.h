#pragma once
// The one-line field the player types in: a label whose text field takes input, with an allowed
// character pattern and a length limit that typing and pasting obey alike.

#include <optional>
#include <string>

#include "osvan/core/components/Label.h"

namespace platform::events {
class KeyboardEvent;
class TextEvent;
}  // namespace platform::events

namespace osvan::core::components {

class TextInput : public Label {
  public:
    explicit TextInput(std::optional<std::string> text = std::nullopt,
                       std::optional<std::string> skin = std::nullopt);
    ~TextInput() override;

    const std::optional<std::string>& restrict() const;
    void setRestrict(const std::optional<std::string>& pattern);
    int maxChars() const;
    void setMaxChars(int n);
    bool editable() const;
    void setEditable(bool v);
    // Enters text at the caret as typing would (the pattern and the limit apply).
    void paste(const std::string& text);
    const PropertyTable& properties() const override;

  protected:
    void constructed() override;

  private:
    void onFieldChange(platform::events::Event& e);
    void onFieldTextInput(platform::events::TextEvent& e);
    void onKeyDown(platform::events::KeyboardEvent& e);
};

}  // namespace osvan::core::components
