#pragma once

#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/ui/TextEdit.h"

namespace ui {

// A one-line text field.
class TextField : public TextEdit {
    RT_OBJECT(TextField)

public:
    // Shows dots in place of the characters.
    bool Password() const noexcept { return password_; }
    void SetPassword(bool password);
    // Shown greyed while the field is empty.
    const std::string& CueText() const noexcept { return cueText_; }
    void SetCueText(std::string cueText);
    // Kept and read back.
    const std::string& Mask() const noexcept { return mask_; }
    void SetMask(std::string mask) { mask_ = std::move(mask); }

protected:
    TextField() = default;

private:
    void ShowState() override;

    bool password_ = false;
    std::string cueText_;
    std::string mask_;
};

}  // namespace ui
