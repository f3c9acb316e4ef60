#include "IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>

namespace {

// Lines. Quotes and an escaped line end continue a line, and a semicolon outside quotes ends it.

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool isSpecial(char character) {
    return character == '\n' || character == '\r' || character == '"' || character == ';' || character == '=' ||
           character == '\\';
}

struct Line {
    QByteArrayView text;
    qsizetype equals = -1; ///< Where the first "=" outside quotes is in the text, if any.
};

std::optional<Line> nextLine(QByteArrayView text, qsizetype& position) {
    qsizetype start = position;
    while (start < text.size() && isBlank(text[start]))
        ++start;

    qsizetype equals = -1;
    bool inQuotes = false;
    qsizetype at = start;
    while (at < text.size()) {
        const char character = text[at++];
        if (!isSpecial(character))
            continue;
        if (character == '=') {
            if (!inQuotes && equals < 0)
                equals = at - 1;
        } else if (character == '\n' || character == '\r') {
            if (at == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --at;
                break;
            }
        } else if (character == '\\') {
            if (at < text.size()) {
                const char escaped = text[at++];
                if (at < text.size() &&
                    ((escaped == '\n' && text[at] == '\r') || (escaped == '\r' && text[at] == '\n')))
                    ++at;
            }
        } else if (character == '"') {
            inQuotes = !inQuotes;
        } else if (at == start + 1) { // A comment of its own.
            while (at < text.size() && text[at] != '\n' && text[at] != '\r')
                ++at;
            while (at < text.size() && isBlank(text[at]))
                ++at;
            start = at;
        } else if (!inQuotes) {
            --at;
            break;
        }
    }
    position = at;
    if (at == start)
        return std::nullopt;
    return Line{text.sliced(start, at - start), equals < 0 ? -1 : equals - start};
}

// Names. "\" stands for "/", and "%xx" and "%Uxxxx" for any other character.

QString unescapedName(QByteArrayView name) {
    const QString decoded = QString::fromUtf8(name);
    QString result;
    result.reserve(decoded.size());
    for (qsizetype at = 0; at < decoded.size();) {
        const QChar character = decoded[at];
        if (character == '\\') {
            result += '/';
            ++at;
            continue;
        }
        if (character != '%' || at == decoded.size() - 1) {
            result += character;
            ++at;
            continue;
        }
        const bool wide = decoded[at + 1] == 'U';
        const qsizetype first = at + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool isNumber = false;
        const ushort code =
            first + digits <= decoded.size() ? QStringView(decoded).sliced(first, digits).toUShort(&isNumber, 16) : 0;
        if (!isNumber) {
            result += '%';
            ++at;
            continue;
        }
        result += QChar(code);
        at = first + digits;
    }
    return result;
}

/// With "/" at its end, and empty for the keys outside any group.
QString groupOf(QByteArrayView line) {
    const qsizetype end = line.indexOf(']');
    const QByteArrayView name = line.sliced(1, (end < 0 ? line.size() : end) - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + '/';
    return unescapedName(name) + '/';
}

// Values. Escapes as in C, quotes around a part, and a comma outside quotes makes a list.

std::optional<char> simpleEscape(char code) {
    constexpr std::pair<char, char> escapes[] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                 {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                 {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& [letter, meaning] : escapes) {
        if (letter == code)
            return meaning;
    }
    return std::nullopt;
}

int digitOf(char character, int base) {
    const int digit = character >= '0' && character <= '9'   ? character - '0'
                      : character >= 'a' && character <= 'f' ? character - 'a' + 10
                      : character >= 'A' && character <= 'F' ? character - 'A' + 10
                                                             : base;
    return digit < base ? digit : -1;
}

void chopBlanks(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
}

struct Unescaped {
    QString text;
    std::optional<QStringList> items;
};

Unescaped unescaped(QByteArrayView value) {
    Unescaped result{.text = QStringLiteral(""), .items = {}}; // Empty, but not null, like QSettings' first item.
    QString& current = result.text;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    qsizetype at = 0;
    qsizetype chopLimit = 0;                   // Blanks that an escape wrote stay.
    QStringDecoder utf8(QStringDecoder::Utf8); // A character may be cut by escapes, and is then joined again.
    const auto skipBlanks = [&] {
        while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
            ++at;
        chopLimit = current.size();
    };

    skipBlanks();
    while (at < value.size()) {
        const char character = value[at];
        if (character == '\\') {
            if (++at == value.size()) {
                chopAtEnd = false;
                break;
            }
            const char code = value[at++];
            if (const std::optional<char> meaning = simpleEscape(code)) {
                current += QLatin1Char(*meaning);
            } else if (const int base = code == 'x' ? 16 : 8; code == 'x' || digitOf(code, 8) >= 0) {
                if (code == 'x' && at == value.size()) {
                    chopAtEnd = false;
                    break;
                }
                if (code == 'x' && digitOf(value[at], 16) < 0) {
                    chopLimit = current.size();
                    continue;
                }
                quint32 number = code == 'x' ? 0 : quint32(code - '0');
                for (int digit = 0; at < value.size() && (digit = digitOf(value[at], base)) >= 0; ++at)
                    number = number * quint32(base) + quint32(digit);
                current += QChar(char16_t(number));
                if (at == value.size()) {
                    chopAtEnd = false;
                    break;
                }
            } else if ((code == '\n' || code == '\r') && at < value.size() &&
                       (value[at] == '\n' || value[at] == '\r') && value[at] != code) {
                ++at;
            }
            chopLimit = current.size();
        } else if (character == '"') {
            ++at;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (character == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(current, chopLimit);
            if (!result.items)
                result.items.emplace();
            result.items->append(std::exchange(current, {}));
            quoted = false;
            ++at;
            skipBlanks();
        } else {
            qsizetype end = at + 1;
            while (end < value.size() && value[end] != '\\' && value[end] != '"' && value[end] != ',')
                ++end;
            current += QString(utf8(value.sliced(at, end - at)));
            at = end;
        }
    }
    if (chopAtEnd && !quoted)
        chopBlanks(current, chopLimit);
    if (result.items)
        result.items->append(current);
    return result;
}

quint32 bigEndianAt(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.data() + at);
}

/// A float, a list of one text, or a list of texts with one text, in the numbering of the stream's Qt version. A
/// count, a length or a type beyond that, and any byte left over, make another shape.
bool isOwnShape(QByteArrayView bytes) {
    enum : quint32 { List = 9, Text = 10, Texts = 11, Float = 135, NullText = 0xffffffff };
    if (bytes.size() < 4)
        return false;
    const quint32 type = bigEndianAt(bytes, 0);
    if (type == Float)
        return bytes.size() == 8;
    qsizetype textAt = type == List ? 12 : 8;
    if ((type != List && type != Texts) || bytes.size() < textAt + 4 || bigEndianAt(bytes, 4) != 1 ||
        (type == List && bigEndianAt(bytes, 8) != Text))
        return false;
    const quint32 length = bigEndianAt(bytes, textAt);
    const qsizetype rest = bytes.size() - textAt - 4;
    return (length == NullText && rest == 0) || (length % 2 == 0 && qsizetype(length) == rest);
}

/// Nothing for a damaged value.
std::optional<QVariant> binary(QByteArrayView bytes) {
    if (!isOwnShape(bytes))
        return std::nullopt;
    QDataStream stream(bytes.toByteArray());
    stream.setVersion(QDataStream::Qt_4_0);
    QVariant result;
    stream >> result;
    return stream.status() == QDataStream::Ok ? std::optional(result) : std::nullopt;
}

/// The numbers of a rectangle, size or point; a closing parenthesis ends an item and does not start another.
QStringList argumentsOf(QStringView text) {
    QStringList arguments;
    QString item;
    for (const QChar character : text.sliced(text.indexOf('(') + 1)) {
        if (character == ')') {
            arguments.append(item);
        } else if (character == ' ') {
            arguments.append(std::exchange(item, {}));
        } else {
            item += character;
        }
    }
    return arguments;
}

std::optional<QVariant> geometry(QStringView text) {
    const bool isRect = text.startsWith(u"@Rect(");
    if (!isRect && !text.startsWith(u"@Size(") && !text.startsWith(u"@Point("))
        return std::nullopt;
    const QStringList numbers = argumentsOf(text);
    const auto number = [&numbers](qsizetype index) { return numbers[index].toInt(); };
    if (numbers.size() != (isRect ? 4 : 2))
        return std::nullopt;
    if (isRect)
        return QRect(number(0), number(1), number(2), number(3));
    if (text.startsWith(u"@Size("))
        return QSize(number(0), number(1));
    return QPoint(number(0), number(1));
}

/// Nothing for a damaged value.
std::optional<QVariant> typed(const QString& text) {
    if (!text.startsWith('@'))
        return text;
    const QStringView view(text);
    if (text.endsWith(')')) {
        if (text.startsWith(u"@ByteArray("))
            return view.sliced(11).chopped(1).toLatin1();
        if (text.startsWith(u"@String("))
            return view.sliced(8).chopped(1).toString();
        if (text.startsWith(u"@Variant("))
            return binary(view.sliced(9).chopped(1).toLatin1());
        if (text.startsWith(u"@DateTime("))
            return std::nullopt;
        if (text == u"@Invalid()")
            return QVariant();
        if (const std::optional<QVariant> shape = geometry(view))
            return *shape;
    }
    return text.startsWith(u"@@") ? QVariant(text.sliced(1)) : QVariant(text);
}

/// Items of their own types when one of them has a type, else texts. A damaged item damages the list.
std::optional<QVariant> listOf(const QStringList& items) {
    const auto isTyped = [](const QString& item) { return item.startsWith('@') && !item.startsWith(u"@@"); };
    if (std::any_of(items.begin(), items.end(), isTyped)) {
        QVariantList values;
        values.reserve(items.size());
        for (const QString& item : items) {
            const std::optional<QVariant> value = typed(item);
            if (!value)
                return std::nullopt;
            values.append(*value);
        }
        return values;
    }
    QStringList texts = items;
    for (QString& text : texts) {
        if (text.startsWith('@'))
            text.remove(0, 1);
    }
    return texts;
}

/// QSettings keeps a key of an empty name, or in a group of an empty name, but can never find it again.
bool isReadable(const QString& path) {
    return !path.isEmpty() && !path.startsWith('/') && !path.endsWith('/') && !path.contains(u"//");
}

/// Unread when damaged.
QVariant valueOf(QByteArrayView text) {
    const Unescaped value = unescaped(text);
    const std::optional<QVariant> read = value.items ? listOf(*value.items) : typed(value.text);
    return read ? *read : QVariant::fromValue(IniText::Unread{text.toByteArray()});
}

} // namespace

IniText::Groups IniText::read(QByteArrayView text) {
    // A text editor of another system may have saved the file in UTF-16, which it marks so.
    QByteArray fromUtf16;
    if (text.startsWith("\xff\xfe") || text.startsWith("\xfe\xff")) {
        QStringDecoder utf16(text.startsWith("\xff") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        fromUtf16 = QString(utf16(text)).toUtf8();
        text = fromUtf16;
    }
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);

    Groups groups;
    QString group;
    qsizetype position = 0;
    while (const std::optional<Line> line = nextLine(text, position)) {
        if (line->text.front() == '[') {
            group = groupOf(line->text);
            continue;
        }
        if (line->equals < 0)
            continue;
        const QString path = group + unescapedName(line->text.first(line->equals).trimmed());
        if (!isReadable(path))
            continue;
        const qsizetype slash = path.indexOf('/');
        groups[slash < 0 ? QString() : path.left(slash)].insert(path.mid(slash + 1),
                                                                valueOf(line->text.sliced(line->equals + 1)));
    }
    return groups;
}

namespace {

bool isKeyCharacter(char16_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '-' || character == '.';
}

QByteArray hexDigits(uint number, int width) {
    return QByteArray::number(number, 16).toUpper().rightJustified(width, '0');
}

/// A group or a key: "/" as "\\", and any other character beyond letters, digits and "_-." as "%xx" or "%Uxxxx".
void appendName(QStringView name, QByteArray& into) {
    for (const QChar character : name) {
        const char16_t code = character.unicode();
        if (code == '/')
            into += '\\';
        else if (isKeyCharacter(code))
            into += char(code);
        else if (code <= 0xff)
            into += '%' + hexDigits(code, 2);
        else
            into += "%U" + hexDigits(code, 4);
    }
}

bool isHexDigit(char16_t character) {
    return character < 0x80 && digitOf(char(character), 16) >= 0;
}

/// A text with C's escapes, in quotes where it holds a separator or begins or ends with a blank. A numeric escape
/// runs on over the digits that follow it, so a hexadecimal digit right after one is escaped too. Qt's binary forms
/// keep to ASCII.
void appendText(const QString& text, QByteArray& into) {
    constexpr std::pair<char16_t, const char*> escapes[] = {{'\a', "\\a"}, {'\b', "\\b"}, {'\f', "\\f"},
                                                            {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
                                                            {'\v', "\\v"}, {'"', "\\\""}, {'\\', "\\\\"}};
    const bool isBinary =
        text.startsWith(u"@ByteArray(") || text.startsWith(u"@Variant(") || text.startsWith(u"@DateTime(");
    const qsizetype start = into.size();
    bool needsQuotes = false;
    bool escapeHexDigit = false;
    QStringEncoder utf8(QStringEncoder::Utf8); // keeps the first half of a surrogate pair for the second
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        needsQuotes = needsQuotes || code == ';' || code == ',' || code == '=';
        if (escapeHexDigit && isHexDigit(code)) {
            into += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        escapeHexDigit = false;
        const auto* const escape = std::find_if(std::begin(escapes), std::end(escapes),
                                                [code](const auto& each) { return each.first == code; });
        if (escape != std::end(escapes)) {
            into += escape->second;
        } else if (code == 0) {
            into += "\\0";
            escapeHexDigit = true;
        } else if (code <= 0x1f || (isBinary && code >= 0x7f)) {
            into += "\\x" + QByteArray::number(code, 16);
            escapeHexDigit = true;
        } else {
            into += QByteArray(utf8(QStringView(&character, 1)));
        }
    }
    if (needsQuotes || (into.size() > start && (into[start] == ' ' || into.back() == ' '))) {
        into.insert(start, '"');
        into += '"';
    }
}

/// A value as one text: a type of its own is marked with "@", and a text that begins with "@" gets a second one.
QString textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return "@ByteArray(" + QLatin1StringView(bytes) + ')';
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return "@String(" + text + ')';
        return text.startsWith('@') ? '@' + text : text;
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", rect.x(), rect.y(), rect.width(), rect.height());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QString::asprintf("@Size(%d %d)", size.width(), size.height());
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return QString::asprintf("@Point(%d %d)", point.x(), point.y());
    }
    default: {
        // Qt's binary form, in the version of stream that the dialect has always used for it.
        const bool isDateTime = value.typeId() == QMetaType::QDateTime;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(isDateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        stream << value;
        return (isDateTime ? "@DateTime(" : "@Variant(") + QLatin1StringView(bytes) + ')';
    }
    }
}

/// A list of texts, or of any values but one, is written as a list; a list of none as an invalid value, which reads
/// as the empty list.
bool isWrittenAsList(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList ||
           (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
}

} // namespace

bool IniText::isDamaged(const QVariant& value) {
    return !value.isValid() || value.metaType() == QMetaType::fromType<Unread>();
}

QByteArray IniText::valueText(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Unread>())
        return value.value<Unread>().text;
    QByteArray text;
    if (!isWrittenAsList(value)) {
        appendText(textOf(value), text);
        return text;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty())
        return "@Invalid()";
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += ", ";
        appendText(textOf(items[index]), text);
    }
    return text;
}

std::optional<QByteArray> IniText::write(const Groups& groups, qint64 largest) {
    QByteArray text;
    for (const auto& [group, values] : groups.asKeyValueRange()) {
        if (values.isEmpty())
            continue;
        if (!text.isEmpty())
            text += '\n';
        QByteArray name;
        appendName(group, name);
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "%General";
        text += '[' + name + "]\n";
        for (const auto& [key, value] : values.asKeyValueRange()) {
            appendName(key, text);
            text += '=' + valueText(value) + '\n';
            if (text.size() > largest)
                return std::nullopt;
        }
    }
    return text;
}
