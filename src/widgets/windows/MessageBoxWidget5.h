#pragma once

#include "MessageBoxContent.h"

/// Offers a firmware update. Answers "Cancel" or "Update"; its check box reports "AutoCheckOFF" and "AutoCheckON".
class MessageBoxWidget5 : public MessageBoxContent {
    Q_OBJECT
public:
    explicit MessageBoxWidget5(QWidget* parent = nullptr);

    void modifyVersion(const QString& current, const QString& available);

private:
    QLabel* mCurrent;
    QLabel* mAvailable;
};
