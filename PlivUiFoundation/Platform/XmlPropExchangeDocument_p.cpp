// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchangeDocument_p.h"

#include "XmlPropExchangeCodec_p.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cstring>

namespace pliv {
namespace XmlPropExchangeDocument {

namespace {

const QString RootElement = QStringLiteral("PropExchange");

// ---- reading -------------------------------------------------------------------------------

// Plain text from the reader is already in the archive's form and is kept as it stands.
XmlPropExchangeText readName(QStringView name)
{
    if (XmlPropExchangeCodec::isPlain(name.data(), name.size()))
        return XmlPropExchangeText(name.toString(), true);
    return XmlPropExchangeText::fromWide(XmlPropExchangeCodec::decodeName(name));
}

XmlPropExchangeText readText(const QString& text)
{
    if (XmlPropExchangeCodec::isPlain(text.constData(), text.size()))
        return XmlPropExchangeText(text, true);
    return XmlPropExchangeText::fromWide(XmlPropExchangeCodec::decodeText(text));
}

// Plain values are copied into the document's store rather than each into a string of its own.
XmlPropExchangeText readText(QStringView text, XmlPropExchangeNodeStore& store)
{
    if (XmlPropExchangeCodec::isPlain(text.data(), text.size()))
        return store.text(text.data(), text.size(), true);
    return XmlPropExchangeText::fromWide(XmlPropExchangeCodec::decodeText(text));
}

// Text directly inside an element. In an element with child sections, whitespace between
// the tags is layout and ignored; other text (character references, CDATA included) counts.
struct OpenElement
{
    XmlPropExchangeNode* node;
    QString allText;
    QString significantText;
    bool hasAnyText = false;
    bool hasSignificantText = false;
    bool hasChildren = false;
};

bool addText(QXmlStreamReader& reader, OpenElement& element)
{
    const bool present = element.hasChildren ? element.hasSignificantText : element.hasAnyText;
    if (!present)
        return true;
    const QString& text = element.hasChildren ? element.significantText : element.allText;
    if (element.node->addValue(XmlPropExchangeText(), readText(text)))
        return true;
    reader.raiseError(QStringLiteral("the element text and an attribute both hold the unnamed value"));
    return false;
}

// The few names a document repeats on every element are shared instead of copied each time,
// and so are the values a name had lately (a class, a section name). Elements of one kind
// list their attributes in the same order, so the search starts after the last name found.
class NameCache
{
public:
    explicit NameCache(XmlPropExchangeNodeStore& store)
        : m_store(store) {}

    // The name and the slot to pass to value().
    std::pair<XmlPropExchangeText, size_t> name(QStringView name)
    {
        for (size_t tried = 0; tried < m_names.size(); ++tried) {
            const size_t slot = (m_next + tried) % m_names.size();
            if (m_names[slot].name.sameEncoding(name)) {
                m_next = slot + 1;
                return {m_names[slot].name, slot};
            }
        }
        XmlPropExchangeText text = readName(name);
        if (m_names.size() == Capacity)
            return {std::move(text), Capacity};
        m_names.push_back(Entry{text, {}, 0, 0, 0});
        m_next = m_names.size();
        return {std::move(text), m_names.size() - 1};
    }

    XmlPropExchangeText value(size_t slot, QStringView value)
    {
        if (slot >= m_names.size())
            return readText(value, m_store);
        Entry& entry = m_names[slot];
        // A name whose values keep differing (an id, a caption) is not compared for a while.
        if (entry.unchecked > 0) {
            --entry.unchecked;
            return readText(value, m_store);
        }
        for (const XmlPropExchangeText& known : entry.recent) {
            if (known.sameEncoding(value)) {
                entry.misses = 0;
                return known;
            }
        }
        XmlPropExchangeText text = readText(value, m_store);
        entry.recent[entry.nextRecent] = text;
        entry.nextRecent = (entry.nextRecent + 1) % RecentValues;
        if (++entry.misses == MissesBeforePause) {
            entry.misses = 0;
            entry.unchecked = PauseLength;
        }
        return text;
    }

private:
    static constexpr size_t Capacity = 32;
    static constexpr size_t RecentValues = 4;
    static constexpr size_t MissesBeforePause = 16;
    static constexpr size_t PauseLength = 256;
    struct Entry
    {
        XmlPropExchangeText name;
        XmlPropExchangeText recent[RecentValues];
        size_t nextRecent = 0;
        size_t misses = 0;
        size_t unchecked = 0;
    };
    XmlPropExchangeNodeStore& m_store;
    std::vector<Entry> m_names;
    size_t m_next = 0;
};

bool addAttributes(QXmlStreamReader& reader, XmlPropExchangeNode& node, NameCache& names)
{
    // Held const: iterating the reader's vector non-const would copy every attribute.
    const QXmlStreamAttributes attributes = reader.attributes();
    // Exactly: element text beside attributes is rare, and every byte here is held per section.
    node.values.reserve(size_t(attributes.size()));
    // The reader refuses an element that repeats an attribute, so names kept as the reader
    // gave them differ; only from the first name the codec rewrote on can two be one.
    bool namesAsGiven = true;
    for (const QXmlStreamAttribute& attribute : attributes) {
        auto name = names.name(attribute.name());
        namesAsGiven = namesAsGiven && name.first.sameEncoding(attribute.name());
        XmlPropExchangeText value = names.value(name.second, attribute.value());
        if (namesAsGiven) {
            node.appendNewValue(std::move(name.first), std::move(value));
        } else if (!node.addValue(std::move(name.first), std::move(value))) {
            reader.raiseError(QStringLiteral("the value \"%1\" is given twice").arg(attribute.name()));
            return false;
        }
    }
    return true;
}

bool startElement(QXmlStreamReader& reader, std::vector<OpenElement>& open, NameCache& names,
                  XmlPropExchangeNodeStore& store)
{
    XmlPropExchangeNode* node;
    if (open.empty()) {
        if (reader.name() != RootElement) {
            reader.raiseError(QStringLiteral("the root element is \"%1\", expected \"%2\"")
                                  .arg(reader.name(), RootElement));
            return false;
        }
        node = store.make(XmlPropExchangeText());
    } else {
        if (open.size() >= size_t(MaxDepth)) {
            reader.raiseError(QStringLiteral("sections are nested deeper than %1 levels").arg(MaxDepth));
            return false;
        }
        node = store.make(names.name(reader.name()).first);
        open.back().node->appendChild(XmlPropExchangeNodeStore::held(node));
        open.back().hasChildren = true;
    }
    if (!addAttributes(reader, *node, names))
        return false;
    open.push_back(OpenElement{node, {}, {}, false, false, false});
    return true;
}

void addCharacters(const QXmlStreamReader& reader, OpenElement& element)
{
    const QStringView text = reader.text();
    element.allText += text;
    element.hasAnyText = true;
    if (!reader.isWhitespace() || reader.isCDATA()) {
        element.significantText += text;
        element.hasSignificantText = true;
    }
}

XmlPropExchangeNode::Ptr parse(QXmlStreamReader& reader)
{
    reader.setNamespaceProcessing(false);
    std::vector<OpenElement> open;
    const auto store = std::make_shared<XmlPropExchangeNodeStore>();
    NameCache names(*store);
    XmlPropExchangeNode* root = nullptr;
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Refusing the declaration refuses every entity it could define.
            reader.raiseError(QStringLiteral("document type declarations are not allowed"));
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("entity references are not allowed"));
            break;
        case QXmlStreamReader::StartElement:
            startElement(reader, open, names, *store);
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                addCharacters(reader, open.back());
            break;
        case QXmlStreamReader::EndElement:
            if (addText(reader, open.back())) {
                if (open.size() == 1)
                    root = open.back().node;
                open.pop_back();
            }
            break;
        default: // declarations, comments and processing instructions carry nothing
            break;
        }
    }
    return reader.hasError() || !root ? nullptr : store->shared(root);
}

// ---- writing -------------------------------------------------------------------------------

bool isWhitespaceOnly(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

// Carriage returns go as references, since readers turn a literal one into a line feed.
// Layout whitespace beside child elements is ignored when read, so whitespace-only text
// there goes as references too.
void writeText(QXmlStreamWriter& writer, const XmlPropExchangeText& value, bool besideChildren)
{
    const QString text = value.encoded();
    if (text.isEmpty()) {
        writer.writeCDATA(QString()); // keeps an empty value distinct from no value
        return;
    }
    const bool allReferences = besideChildren && isWhitespaceOnly(text);
    int begin = 0;
    for (int i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        if (!atEnd && !allReferences && text[i] != QLatin1Char('\r'))
            continue;
        if (i > begin)
            writer.writeCharacters(text.mid(begin, i - begin));
        if (!atEnd)
            writer.writeEntityReference(QStringLiteral("#%1").arg(text[i].unicode()));
        begin = i + 1;
    }
}

void writeStart(QXmlStreamWriter& writer, const XmlPropExchangeNode& node, bool isRoot)
{
    writer.writeStartElement(isRoot ? RootElement : XmlPropExchangeCodec::encodeName(node.name.toWide()));
    for (const auto& value : node.values) {
        if (!value.name.isEmpty())
            writer.writeAttribute(XmlPropExchangeCodec::encodeName(value.name.toWide()), value.text.encoded());
    }
}

// Indentation stops growing at some depth so that the output stays linear in the tree size.
QString indentation(size_t depth)
{
    const int levels = int(std::min(depth, size_t(32)));
    return QLatin1Char('\n') + QString(levels * 2, QLatin1Char(' '));
}

// Depth-first without recursion, so any tree built through the interface can be written.
void writeTree(QXmlStreamWriter& writer, const XmlPropExchangeNode& root)
{
    struct Frame
    {
        const XmlPropExchangeNode* node;
        size_t next;
        bool indented;
    };
    std::vector<Frame> frames;
    const auto open = [&](const XmlPropExchangeNode& node) {
        writeStart(writer, node, frames.empty());
        const XmlPropExchangeText* text = node.value(std::wstring());
        if (text)
            writeText(writer, *text, !node.children.empty());
        // Mixed content stays unindented: added layout would become part of the text.
        frames.push_back(Frame{&node, 0, text == nullptr});
    };
    open(root);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next < frame.node->children.size()) {
            const XmlPropExchangeNode& child = *frame.node->children[frame.next++];
            if (frame.indented)
                writer.writeCharacters(indentation(frames.size()));
            open(child);
            continue;
        }
        if (frame.indented && !frame.node->children.empty())
            writer.writeCharacters(indentation(frames.size() - 1));
        writer.writeEndElement();
        frames.pop_back();
    }
}

QString positioned(const QXmlStreamReader& reader)
{
    return QStringLiteral("line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6's reader takes some names just past its limit as a name of one character, without an
// error, where Qt 5's refuses every one of them; so names are measured before the reader runs.

bool startsWith(const char* p, const char* end, const char* text)
{
    const size_t length = strlen(text);
    return size_t(end - p) >= length && memcmp(p, text, length) == 0;
}

const char* skipPast(const char* p, const char* end, const char* text)
{
    const char* found = std::search(p, end, text, text + strlen(text));
    return found == end ? end : found + strlen(text);
}

// The UTF-16 length of UTF-8 text, as the reader counts it.
int utf16Length(const char* begin, const char* end)
{
    int length = 0;
    for (const char* p = begin; p != end; ++p) {
        const auto byte = uchar(*p);
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '=' || c == '"'
           || c == '\'';
}

// The first element or attribute name longer than the reader takes, or null.
const char* overlongName(const char* p, const char* end)
{
    while ((p = std::find(p, end, '<')) != end) {
        ++p;
        if (startsWith(p, end, "!--")) {
            p = skipPast(p, end, "-->");
        } else if (startsWith(p, end, "![CDATA[")) {
            p = skipPast(p, end, "]]>");
        } else if (p != end && (*p == '?' || *p == '!')) {
            p = skipPast(p, end, ">");
        } else {
            while (p != end && *p != '>') {
                if (*p == '"' || *p == '\'') {
                    p = std::find(p + 1, end, *p);
                    p = p == end ? end : p + 1;
                } else if (endsName(*p)) {
                    ++p;
                } else {
                    const char* name = p;
                    p = std::find_if(p, end, endsName);
                    if (utf16Length(name, p) > MaxNameLength)
                        return name;
                }
            }
        }
    }
    return nullptr;
}

QString overlongNameError(const QByteArray& xml, const char* name)
{
    const char* lineStart = xml.constData();
    int line = 1;
    for (const char* p = xml.constData(); p != name; ++p) {
        if (*p == '\n') {
            ++line;
            lineStart = p + 1;
        }
    }
    return QStringLiteral("line %1, column %2: a name is longer than %3 characters")
        .arg(line)
        .arg(utf16Length(lineStart, name) + 1)
        .arg(MaxNameLength);
}
#endif

} // namespace

XmlPropExchangeNode::Ptr read(const QByteArray& xml, QString* error)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (const char* name = overlongName(xml.constData(), xml.constData() + xml.size())) {
        if (error)
            *error = overlongNameError(xml, name);
        return nullptr;
    }
#endif
    QXmlStreamReader reader(xml);
    XmlPropExchangeNode::Ptr root = parse(reader);
    if (!root && error)
        *error = positioned(reader);
    return root;
}

QByteArray write(const XmlPropExchangeNode& root)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    writeTree(writer, root);
    writer.writeEndDocument();
    return xml;
}

bool findUnreadableName(const XmlPropExchangeNode& root, std::wstring* name)
{
    const auto unreadable = [name](const XmlPropExchangeText& text) {
        const std::wstring candidate = text.toWide();
        // Escapes only lengthen a name, so short names need no encoding to be known readable.
        if (candidate.size() <= size_t(MaxNameLength) / 12
            || XmlPropExchangeCodec::encodeName(candidate).size() <= MaxNameLength)
            return false;
        *name = candidate;
        return true;
    };
    std::vector<const XmlPropExchangeNode*> pending{&root};
    while (!pending.empty()) {
        const XmlPropExchangeNode* node = pending.back();
        pending.pop_back();
        if (node != &root && unreadable(node->name))
            return true;
        for (const auto& value : node->values) {
            if (unreadable(value.name))
                return true;
        }
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return false;
}

} // namespace XmlPropExchangeDocument
} // namespace pliv
