/*
 * Stacks the choices as dotted check boxes and keeps one of them checked. A box that becomes
 * checked runs choose(), which stores its object name and releases the others; answer() sends that
 * name with whichever key was clicked.
 */
#include "MessageBoxChoice.h"

#include "DialogCheckBox.h"

namespace {

constexpr qreal rowPitch = 19;
constexpr qreal rowHeight = 12;
constexpr qreal rowsCentre = 35;

} // namespace

MessageBoxChoice::MessageBoxChoice(const QList<Bilingual>& choices, const QColor& okFill, QWidget* parent)
    : MessageBoxContent(parent) {
    // Centres the block of rows on 35: three rows span 2 * 19 + 12 = 50 and start at 10, 29 and
    // 48.
    qreal top = rowsCentre - (rowPitch * (choices.size() - 1) + rowHeight) / 2;
    for (const Bilingual& choice : choices) {
        auto* box = mCaptions.add(new DialogCheckBox(this, DialogCheckBox::Mark::Dot), choice);
        mBoxes.append(box);
        box->setObjectName(QStringLiteral("Item%1").arg(mBoxes.size()));
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            if (checked)
                choose(box);
        });
        place(box, Role::Body, {8, top, 86, rowHeight});
        top += rowPitch;
    }
    addAnswers({cancelText, "Cancel"}, {okText, "Ok", okFill});
    // Runs choose() through the connection made above, so mChoice is set before an answer can be
    // clicked. The list must not be empty.
    mBoxes.first()->setChecked(true);
}

void MessageBoxChoice::choose(QCheckBox* chosen) {
    mChoice = chosen->objectName();
    // Disabling the focused box would hand the focus on as if Tab had been pressed.
    chosen->clearFocus();
    for (QCheckBox* box : std::as_const(mBoxes)) {
        box->setChecked(box == chosen);
        // Being disabled, the chosen box cannot be clicked off, which would leave none checked.
        box->setEnabled(box != chosen);
    }
}

void MessageBoxChoice::answer(const QString& key) {
    emit attributeChanged({}, key, mChoice);
}
