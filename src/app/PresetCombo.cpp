#include "app/PresetCombo.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

CPresetCombo::CPresetCombo(const QStringList& presets, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(presets);
    // The current item follows a text that names a preset, so that the arrow keys step on
    // from it; the text itself stays as typed.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        const int match = MatchingPreset();
        if (match >= 0 && match != currentIndex())
            setCurrentIndex(match);
    });
}

int CPresetCombo::MatchingPreset() const {
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void CPresetCombo::showPopup() {
    QComboBox::showPopup();
    // The list opens on the current item, which is stale when the text names no preset.
    QItemSelectionModel* selection = view()->selectionModel();
    const int match = MatchingPreset();
    if (match < 0) {
        selection->clear();
        return;
    }
    const QModelIndex item = model()->index(match, modelColumn(), rootModelIndex());
    selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    view()->scrollTo(item);
}
