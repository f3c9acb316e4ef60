#pragma once

#include "EasyPanel.h"
#include "StoredControl.h"

#include <optional>

class CaptionButton;
class DialS1M1;
class QLabel;

/// The Easy page's effect panel: noise reduction, reverb and its dry/wet dial.
///
/// That page has no mixer, so the panel also routes the microphones: through the effect return while any effect is
/// on, else straight into the mixes.
class OriginS1M4 : public EasyPanel {
    Q_OBJECT

public:
    explicit OriginS1M4(QWidget* parent = nullptr, const QString& name = {});

    void updateAttribute() override;
    void loadSettings() override;
    void saveAttribute(const QString& attribute) override;

    /// Sends the whole routing for the effect choices last sent.
    void updateAttributeExtend();

protected:
    void layOutBox() override;

private:
    using Choices = QList<CaptionButton*>;

    /// Exclusive buttons, each given as object name and word. The word is its caption and what is stored.
    Choices addChoices(const QString& key, std::initializer_list<std::pair<const char*, const char*>> buttons);
    void showStoredChoice(const Choices& choices, const QString& key);
    QString storedType(const Choices& choices, const QString& key) const;
    static QStringList wordsOf(const Choices& choices);
    /// As the dial takes it, which is what the device is sent: whole, within the dial's range, and the dial's present
    /// value for a text that is no number.
    float storedDryWet() const;
    bool sendIfChanged(const QString& attribute, const QString& text);
    void echoEffect(const QString& attribute, const QString& text);
    void placeChoice(CaptionButton* button, double x, double y, double width, double height);

    QLabel* mNoiseTitle;
    QWidget* mArea;
    Choices mNoiseChoices;
    QLabel* mReverbTitle;
    DialS1M1* mDial;
    std::optional<StoredControl> mDryWet;
    std::optional<StoredControl> mTypes;
    QLabel* mDryLabel;
    QLabel* mWetLabel;
    Choices mReverbChoices;
};
