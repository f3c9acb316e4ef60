#pragma once

#include "AppSettingsObserver.h"
#include "FieldBase.h"
#include "StripBase.h"
#include "WorkspaceObserver.h"

#include <QVariantList>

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
        mVisibleByDefault += channelNamesOf(strips);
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
        this->setVisibleList(this->isAdditionVisible() ? storedVisible(keyPrefix()).orKept(shownNames())
                                                       : this->channelNames());
    }

    /// The names of the strips shown in a state, as the workspace lists them. A missing list shows none.
    Stored<QStringList> storedVisible(const QString& prefix) const { return storedTexts(visibleKey(prefix)); }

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

    void report(const QString& channelName, const QString& attribute, const QString& value) override {
        if (attribute != u"Visible")
            return;
        // A list that is none keeps the strips that are shown.
        QStringList names = storedVisible(keyPrefix()).orKept(shownNames());
        if (value.toInt() != 0)
            names.append(channelName);
        else
            names.removeOne(channelName);
        storeVisible(keyPrefix(), names);
    }

    /// What the keys of the state on show begin with, in a field that has several states.
    virtual QString keyPrefix() const { return {}; }
    virtual void writeDefaults() { storeVisible({}, mVisibleByDefault); }
    virtual void showLanguage(const QString& /*language*/) {}

private:
    static QString visibleKey(const QString& prefix) { return prefix + "Visible"; }

    QStringList mVisibleByDefault;
};
