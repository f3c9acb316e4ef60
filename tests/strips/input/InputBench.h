#pragma once

#include "Dial.h"
#include "LineStrip.h"
#include "MicrophoneStrip.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <memory>

class QPushButton;

/// One input strip, set up as its page does, in a field that counts solos and on a workspace that is not yet loaded.
class InputBench {
public:
    /// The member is the last digit of the strip's class name. A line strip gets the scale of AUX.
    explicit InputBench(int member);

    MicrophoneStrip& microphone() const { return dynamic_cast<MicrophoneStrip&>(*strip); }
    LineStrip& line() const { return dynamic_cast<LineStrip&>(*strip); }
    Dial* dial() const { return strip->findChild<Dial*>(); }

    /// Loads the workspace and returns what the strip sent.
    QStringList load();

    /// What the strip emitted since the last call, as "GAIN=26".
    QStringList sent() { return mTriples.takeChanges(); }

    QString stored(const QString& key) const { return workspace.text(group, key); }
    void plant(const QString& key, const QVariant& value) { workspace.plant(group, key, value); }

    void click(const QString& button, Qt::MouseButton with = Qt::LeftButton) const;
    bool isOn(const QString& button) const;

    /// Adds a solo to the field's count, or takes one away.
    void countSolo(bool on);

    static inline const QString group = QStringLiteral("Input");
    std::unique_ptr<InputStrip> strip;
    TestWorkspace workspace;

private:
    ButtonBlock& blockWith(const QString& button) const;

    Triples mTriples;
    int mSolos = 0;
};
