#pragma once

#include "StoredControl.h"
#include "StripBase.h"
#include "ValueControl.h"

#include <algorithm>
#include <concepts>
#include <list>

/// The sequence by which a strip loads its group and sends its values. Base says which field can hold it.
///
/// A family of strips adds its controls and fills in the steps at the end of this class.
template <std::derived_from<StripBase> Base>
class StoredStrip : public Base {
public:
    void updateAttribute() override {
        if (this->isWidgetReady())
            sendValues();
    }

    /// Shows the open workspace's values and sends every one of them.
    void loadSettings() override {
        forgetSent();
        this->setWidgetReady(false);
        if (this->initialiseStrip(storedKeys()))
            announceFirstUse();
        showName(shownName(this->storedText(u"ChannelName").orKept(this->getChannelName())));
        mLoading = true;
        restoreControls();
        if (this->isWidgetEmitAction())
            this->echoGroup(echoedKeys());
        this->setWidgetReady(true);
        updateAttribute();
        mLoading = false;
    }

protected:
    using StoredKeys = typename Base::StoredKeys;

    StoredStrip(QWidget* parent, const QString& name) : Base(parent, name) {}

    /// Gives a strip without a name that of its class, which only the final class's constructor knows.
    void nameAfterClass() {
        if (this->objectName().isEmpty())
            this->setObjectName(this->metaObject()->className());
    }

    /// Stores what the user changed, and sends it.
    void change(const QString& key, const QVariant& value) {
        this->save(key, value);
        updateAttribute();
    }

    /// Ties a dial or slider to the key that keeps its value, for as long as the strip lives.
    StoredControl& keepValue(ValueControl& control, const QString& key) {
        return mValues.emplace_back(*this, control, key);
    }
    StoredControl& keepValue(ValueControl& control, StoredControl::KeyIn keyIn, StoredControl::Settings settings) {
        return mValues.emplace_back(*this, control, std::move(keyIn), std::move(settings));
    }

    /// Ties a button or a choice to the keys of what it shows, and how it shows that it knows none, if it does.
    void keepChoice(QWidget& widget, const QStringList& keys, std::function<void()> showNone = {}) {
        mValues.emplace_back(*this, widget, keys, std::move(showNone));
    }
    /// The same with keys that are known only when asked, as those of every mix.
    void keepChoice(QWidget& widget, std::function<QStringList()> keys) {
        mValues.emplace_back(*this, widget, std::move(keys));
    }

    /// The piece that keeps the value of a control.
    const StoredControl& valueOf(const ValueControl* control) const {
        const auto found = std::find_if(mValues.begin(), mValues.end(),
                                        [control](const StoredControl& piece) { return piece.isFor(control); });
        Q_ASSERT(found != mValues.end());
        return *found;
    }

    /// Whether the key of an enabled strip holds something that is neither on nor off: a flag held back, as a
    /// StoredControl holds back a number.
    bool isUnreadFlag(const QString& key) const { return this->isWidgetEnable() && this->holdsNoFlag(key); }

    /// The user has moved a control whose attributes, `carriers`, also carry the flag under the key, as a fader carries
    /// a mute that silences through it. A flag that holds no value is taken as its button shows it, which is what the
    /// user hears, so that the move goes out and the flag is known from then on. What the device held of the carriers
    /// meanwhile is not known either, whatever was sent before. Nothing else makes the flag known: a load, a start or
    /// any other send holds back what it carries until the user sets it.
    void takeShownFlag(const QString& key, bool shown, const QStringList& carriers) {
        if (!isUnreadFlag(key))
            return;
        this->save(key, shown);
        for (const QString& carrier : carriers)
            this->lastSent().forget(carrier);
    }

    /// Whether the strip is loading its group and sending what it holds.
    bool isLoading() const { return mLoading; }

    /// Records the text of an attribute and returns whether it is to be sent: when it differs from the one last sent,
    /// and the workspace holds a value for what it carries (not `unread`). Until the user sets that control, or the
    /// device reports it, nobody knows what the device should get: the control stands where it stood before, which
    /// is nobody's value. So neither a load nor a later send of the strip's values (a solo, a mute or a link) sends
    /// it, and the device keeps its own.
    bool recordUnlessUnread(const QString& attribute, const QString& text, bool unread) {
        if (unread) {
            this->lastSent().forget(attribute);
            return false;
        }
        return this->lastSent().record(attribute, text);
    }

    /// For an attribute that carries the number that a control keeps.
    bool recordFor(const QString& attribute, const QString& text, const StoredControl& value) {
        return recordUnlessUnread(attribute, text, !value.knows());
    }

    /// For an attribute that carries the flag under the key.
    bool recordForFlag(const QString& attribute, const QString& text, const QString& key) {
        return recordUnlessUnread(attribute, text, isUnreadFlag(key));
    }

    /// Sends a number under the key of a control, unless it is unchanged or the control knows no value.
    void sendNumber(const StoredControl& value, double number) {
        if (const QString text = numberText(number); recordFor(value.key(), text, value))
            this->announce(value.key(), text);
    }

    /// Sends the flag that a control shows under its key, unless it is unchanged or a load finds no flag there.
    void sendFlag(const QString& key, bool on) {
        if (const QString text = flagText(on); recordForFlag(key, text, key))
            this->announce(key, text);
    }

    /// Sends the word that a control shows under its key, unless it is unchanged or the workspace holds none of the
    /// control's words there: not at a load, nor at any later send, until the user or the device sets one.
    void sendChoice(const QString& key, const QString& shown, const QStringList& words) {
        if (recordUnlessUnread(key, shown, !this->storedChoice(key, words).isRead()))
            this->announce(key, shown);
    }

    /// What makes a load send its values, whatever the device was told before.
    virtual void forgetSent() { this->lastSent().forgetAll(); }

    /// What a load announces after it has given a new group its values.
    virtual void announceFirstUse() {}

    /// The keys that a load echoes, in order.
    virtual StoredKeys echoedKeys() const { return storedKeys(); }

    /// The strip's keys besides the marker and "ChannelName".
    virtual StoredKeys storedKeys() const = 0;

    virtual void showName(const QString& name) = 0;

    /// How a stored name is shown. A strip that has a name of its own in each language shows either in the current
    /// one.
    virtual QString shownName(const QString& stored) const { return stored; }

    /// Sets the controls from the stored values, silently.
    virtual void restoreControls() = 0;

    /// Announces each attribute that has changed, in the order in which the device is to get them.
    virtual void sendValues() = 0;

private:
    bool mLoading = false;
    std::list<StoredControl> mValues;
};
