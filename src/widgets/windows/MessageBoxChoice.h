#pragma once

#include "MessageBoxContent.h"

class QCheckBox;

/// A message box content that offers choices of which exactly one is checked, at first the top one.
/// "Cancel" and "Ok" both carry the choice: "Item1", "Item2" and so on, which also names its check box.
class MessageBoxChoice : public MessageBoxContent {
    Q_OBJECT
protected:
    MessageBoxChoice(const QList<Bilingual>& choices, const QColor& okFill, QWidget* parent);

    void answer(const QString& key) override;

private:
    void choose(QCheckBox* chosen);

    QList<QCheckBox*> mBoxes;
    QString mChoice;
};
