#pragma once

#include "AppSettingsObserver.h"
#include "FieldBase.h"
#include "StripBase.h"
#include "WorkspaceObserver.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <concepts>

/// Gives a field a name, and under that name a group in the workspace that lists its visible strips.
///
/// Strips read their field's state while they load, so a field is registered as an observer ahead of them.
template <std::derived_from<FieldBase> Base>
class FieldLayer : public Base, public WorkspaceObserver, public AppSettingsObserver {
public:
    using Strips = QList<typename Base::Strip*>;

    FieldLayer& setName(const QString& name) {
        this->setObjectName(name);
        setGroupName(name);
        setObserverName(name);
        return *this;
    }

    /// The user may hide the strips only if the "+" box, which brings them back, is visible at this moment.
    FieldLayer& modifyWidgetList(const Strips& strips) override {
        if (this->isAdditionVisible()) {
            for (auto* strip : strips)
                strip->setWidgetMovable(true);
        }
        Base::modifyWidgetList(strips);
        return *this;
    }

    /// Adds to the strips that a new workspace shows.
    FieldLayer& setVisibleListDefault(const Strips& strips) {
        addVisibleDefault({}, strips);
        return *this;
    }

    void loadSettings() override {
        initialise();
        showStoredStrips();
    }

    void AppSettingsChanged(const QString& /*objectName*/, const QString& attribute, const QString& value) override {
        if (attribute == u"Language")
            showLanguage(value);
    }

protected:
    FieldLayer(QWidget* parent, const QString& name)
        : Base(parent), WorkspaceObserver(name), AppSettingsObserver(name) {}

    /// Gives a group that has no marker the marker and its defaults.
    void initialise() {
        if (initialiseGroup({}))
            writeDefaults();
    }

    /// Without a "+" box, a hidden strip could never return: then all are shown.
    void showStoredStrips() {
        this->setVisibleList(this->isAdditionVisible() ? visibleIn(keyPrefix()) : this->channelNames());
    }

    /// The names of the strips that a state shows: the workspace's list, or, where it holds none, those that a new
    /// workspace shows. Every place that asks which strips a state shows asks this.
    QStringList visibleIn(const QString& prefix) const {
        return storedVisible(prefix).orKept(visibleByDefault(prefix));
    }

    /// Adds to the strips that a state shows in a new workspace.
    void addVisibleDefault(const QString& prefix, const Strips& strips) {
        mVisibleByDefault[prefix] += channelNamesOf(strips);
    }

    QStringList shownNames() const {
        QStringList names;
        for (const StripBase* strip : this->visibleStrips())
            names.append(strip->getChannelName());
        return names;
    }

    void storeVisible(const QString& prefix, const QStringList& names) {
        setValue(visibleKey(prefix), QVariantList(names.begin(), names.end()));
    }

    static QStringList channelNamesOf(const Strips& strips) {
        QStringList names;
        for (const auto* strip : strips)
            names.append(strip->getChannelName());
        return names;
    }

    /// The strip has been shown or hidden already. Restored strips go to the end of the list.
    void report(const QString& channelName, const QString& attribute, const QString& value) override {
        if (attribute != u"Visible")
            return;
        const std::optional<QStringList> stored = storedVisible(keyPrefix()).read();
        if (!stored) {
            // The field showed the strips of a new workspace, and what it shows now is the user's first choice.
            storeVisible(keyPrefix(), shownNames());
            return;
        }
        // Only the field's own strips, so that hiding the last one leaves the empty list, which shows none.
        QStringList names = *stored;
        names.removeIf([this](const QString& name) { return !isStrip(name); });
        if (value.toInt() != 0)
            names.append(channelName);
        else
            names.removeOne(channelName);
        storeVisible(keyPrefix(), names);
    }

    /// What the keys of the state on show begin with, in a field that has several states.
    virtual QString keyPrefix() const { return {}; }
    virtual void writeDefaults() { storeVisible({}, visibleByDefault({})); }
    virtual void showLanguage(const QString& /*language*/) {}

    /// The strips that each state shows in a new workspace, by the prefix of its keys.
    QStringList visibleByDefault(const QString& prefix) const { return mVisibleByDefault.value(prefix); }

private:
    /// The workspace's list of the strips that a state shows. A list that names none of the field's strips is none,
    /// like a damaged one: it is no choice of the user's but a damaged or edited file, and showing no strip would
    /// silence every one of them. The empty list is the user's, who hid them all, and a missing one shows none.
    Stored<QStringList> storedVisible(const QString& prefix) const {
        const Stored<QStringList> stored = storedTexts(visibleKey(prefix));
        const QStringList names = stored.orKept({});
        if (!names.isEmpty() &&
            std::none_of(names.begin(), names.end(), [this](const QString& name) { return isStrip(name); }))
            return {};
        return stored;
    }

    bool isStrip(const QString& channelName) const { return this->channelNames().contains(channelName); }

    static QString visibleKey(const QString& prefix) { return prefix + "Visible"; }

    QHash<QString, QStringList> mVisibleByDefault;
};
