// The editable drop-down field of a value with presets, in the input panel and the detail
// dialog: any text may be typed, nothing typed joins the list, and the list highlights the
// preset the field holds, or none when the field holds a value of its own.
#pragma once

#include <QComboBox>

class CPresetCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CPresetCombo(const QStringList& presets, QWidget* parent = nullptr);

    void showPopup() override;

private:
    // The preset spelt exactly as the field's text, or -1.
    int MatchingPreset() const;
};
