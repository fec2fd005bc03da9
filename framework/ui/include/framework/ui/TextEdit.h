/*
 * Keeps an editable text's settings in members that can be read whether or not a widget exists.
 * The text is the exception: the user can change it in the widget, so text_ stands in only while
 * there is none. RectControl's hooks run in order, MakeWidget and then ShowState, which puts the
 * kept state on the new widget.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Value.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/TextStyle.h"

namespace ui {

// An editable text: the properties every text control has. Alignment 0 is left, 1 centred,
// 2 right; LimitText 0 is no limit.
class TextEdit : public RectControl, public TextStyle {
    RT_OBJECT(TextEdit)

public:
    // The current text, as the user left it.
    std::string Text() const;
    void SetText(std::string text);
    int32_t Alignment() const noexcept { return alignment_; }
    void SetAlignment(int32_t alignment);
    rt::Color TextColor() const noexcept { return textColor_; }
    void SetTextColor(rt::Color color);
    rt::Color BackColor() const noexcept { return backColor_; }
    void SetBackColor(rt::Color color);
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool readOnly);
    int32_t LimitText() const noexcept { return limitText_; }
    void SetLimitText(int32_t limit);
    bool Border() const noexcept { return border_; }
    void SetBorder(bool border);

    // Kept and read back.
    bool UseFocusRing() const noexcept { return useFocusRing_; }
    // The inline setters from here on only store the value, so they work equally before
    // Constructor, when Widget() is null.
    void SetUseFocusRing(bool use) { useFocusRing_ = use; }
    bool AcceptTabs() const noexcept { return acceptTabs_; }
    void SetAcceptTabs(bool accept) { acceptTabs_ = accept; }
    bool AutomaticallyCheckSpelling() const noexcept { return checkSpelling_; }
    void SetAutomaticallyCheckSpelling(bool check) { checkSpelling_ = check; }
    const std::string& Format() const noexcept { return format_; }
    void SetFormat(std::string format) { format_ = std::move(format); }
    const std::string& DataSource() const noexcept { return dataSource_; }
    void SetDataSource(std::string source) { dataSource_ = std::move(source); }
    const std::string& DataField() const noexcept { return dataField_; }
    void SetDataField(std::string field) { dataField_ = std::move(field); }

protected:
    TextEdit() = default;

    // Protected so that a derived control can call these from its own override; TextField's
    // ShowState replaces this one unless it does.
    QWidget* MakeWidget() override;
    void ShowState() override;

private:
    // A font setter can run before Constructor, so this has to allow for a null Widget().
    void TextStyleChanged() override;
    void ShowLook();

    std::string text_;  // while there is no widget
    // A control made by MakeControl with an empty design keeps these initial values: left aligned,
    // editable, unlimited and bordered.
    int32_t alignment_ = 0;
    rt::Color textColor_{};
    rt::Color backColor_{{0xff, 0xff, 0xff, 0x00}};
    bool readOnly_ = false;
    int32_t limitText_ = 0;
    bool border_ = true;
    bool useFocusRing_ = true;
    bool acceptTabs_ = false;
    bool checkSpelling_ = false;
    std::string format_;
    std::string dataSource_;
    std::string dataField_;
};

}  // namespace ui
