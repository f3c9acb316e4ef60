#pragma once

#include <QObject>
#include <QStringList>

#include <utility>

/// Records the attribute triples of one or more senders as texts that compare and print well.
class Triples : public QObject {
public:
    Triples() = default;

    template <typename Sender>
    explicit Triples(const Sender& sender) {
        listenTo(sender);
    }

    template <typename Sender>
    void listenTo(const Sender& sender) {
        connect(&sender, &Sender::attributeChanged, this,
                [this](const QString& object, const QString& attribute, const QString& value) {
                    mRecorded.append({object, attribute + '=' + value});
                });
    }

    qsizetype count() const { return mRecorded.size(); }

    /// What came since the last take, each as "Input_IN1 GAIN=26".
    QStringList take() {
        QStringList texts;
        for (const auto& [object, change] : std::exchange(mRecorded, {}))
            texts.append(object + ' ' + change);
        return texts;
    }

    /// The same without the senders' names: "GAIN=26".
    QStringList takeChanges() {
        QStringList texts;
        for (const auto& [object, change] : std::exchange(mRecorded, {}))
            texts.append(change);
        return texts;
    }

private:
    QList<std::pair<QString, QString>> mRecorded;
};
