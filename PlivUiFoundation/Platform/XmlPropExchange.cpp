#include "XmlPropExchange.h"

#include "XmlPropExchangeCodec_p.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pliv {

namespace {

const int MaxDepth = 256; // the root element counts as the first level
const QString RootElement = QStringLiteral("PropExchange");

// One section: its values in archive order (the empty name is the element text) and its
// child sections in archive order, each with an index for O(1) lookup by name.
struct XmlNode
{
    explicit XmlNode(std::wstring sectionName = std::wstring()) : name(std::move(sectionName)) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    ~XmlNode();

    const std::wstring* value(const std::wstring& key) const
    {
        const auto it = valueIndex.find(key);
        return it == valueIndex.end() ? nullptr : &values[it->second].second;
    }
    // False when key is already there (the value is then left alone).
    bool addValue(const std::wstring& key, std::wstring text)
    {
        if (!valueIndex.emplace(key, values.size()).second)
            return false;
        values.emplace_back(key, std::move(text));
        return true;
    }
    void setValue(const std::wstring& key, std::wstring text)
    {
        const auto it = valueIndex.find(key);
        if (it == valueIndex.end())
            addValue(key, std::move(text));
        else
            values[it->second].second = std::move(text);
    }
    std::shared_ptr<XmlNode> firstChild(const std::wstring& childName) const
    {
        const auto it = childIndex.find(childName);
        return it == childIndex.end() ? nullptr : children[it->second];
    }
    void appendChild(std::shared_ptr<XmlNode> child)
    {
        childIndex.emplace(child->name, children.size());
        children.push_back(std::move(child));
    }

    std::wstring name;
    std::vector<std::pair<std::wstring, std::wstring>> values;
    std::unordered_map<std::wstring, size_t> valueIndex;
    std::vector<std::shared_ptr<XmlNode>> children;
    std::unordered_map<std::wstring, size_t> childIndex;
};

// Releases deep trees without deep recursion: untrusted input and long section chains must
// not exhaust the stack.
XmlNode::~XmlNode()
{
    std::vector<std::shared_ptr<XmlNode>> pending = std::move(children);
    while (!pending.empty()) {
        std::shared_ptr<XmlNode> node = std::move(pending.back());
        pending.pop_back();
        if (node.use_count() == 1) {
            for (auto& child : node->children)
                pending.push_back(std::move(child));
            node->children.clear();
        }
    }
}

} // namespace

struct XmlPropExchangeState
{
    bool loading = false;
    std::shared_ptr<XmlNode> root = std::make_shared<XmlNode>();
};

namespace {

using StatePtr = std::shared_ptr<XmlPropExchangeState>;
using NodePtr = std::shared_ptr<XmlNode>;

// ---- value texts -------------------------------------------------------------------------

QString realText(double value, int significantDigits)
{
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return QString::number(value, 'g', significantDigits);
}

bool readReal(const std::wstring& text, double* value)
{
    bool ok = false;
    const double read = QString::fromStdWString(text).trimmed().toDouble(&ok);
    if (ok)
        *value = read;
    return ok;
}

QString floatText(float value)
{
    // The shortest text that reads back as the same float (at most 9 digits are needed).
    for (int digits = 1; digits < 9; ++digits) {
        const QString text = realText(double(value), digits);
        double back = 0;
        if (readReal(text.toStdWString(), &back) && static_cast<float>(back) == value)
            return text;
    }
    return realText(double(value), 9);
}

bool readBool(const std::wstring& text, bool* value)
{
    const QString word = QString::fromStdWString(text).trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || word == QLatin1String("1"))
        *value = true;
    else if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || word == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

// ---- exchange on one section -------------------------------------------------------------

template<typename T, typename Write, typename Read>
void exchange(const XmlPropExchangeState& state, XmlNode& node, const std::wstring& name, T& value,
              Write write, Read read)
{
    if (!state.loading) {
        node.setValue(name, write(value));
    } else if (const std::wstring* text = node.value(name)) {
        T readValue{};
        if (read(*text, &readValue))
            value = readValue;
    }
}

// The operations every section handle and the archive itself share.
struct SectionOps
{
    static bool isLoading(const XmlPropExchangeState& state) { return state.loading; }

    static IPropExchange* openSection(const StatePtr& state, XmlNode& node, const std::wstring& name);
    static IPropExchangeEnumerator* enumerate(const StatePtr& state, const XmlNode& node,
                                              const std::wstring& path);

    static void exchangeBool(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name, bool& v)
    {
        exchange(s, n, name, v,
                 [](bool b) { return std::wstring(b ? L"true" : L"false"); }, readBool);
    }
    static void exchangeInt(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name, int& v)
    {
        exchange(s, n, name, v, [](int i) { return std::to_wstring(i); },
                 [](const std::wstring& text, int* out) {
                     bool ok = false;
                     *out = QString::fromStdWString(text).toInt(&ok, 10);
                     return ok;
                 });
    }
    static void exchangeUInt(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name,
                             unsigned int& v)
    {
        exchange(s, n, name, v, [](unsigned int i) { return std::to_wstring(i); },
                 [](const std::wstring& text, unsigned int* out) {
                     bool ok = false;
                     *out = QString::fromStdWString(text).toUInt(&ok, 10);
                     return ok;
                 });
    }
    static void exchangeDouble(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name,
                               double& v)
    {
        exchange(s, n, name, v,
                 [](double d) { return realText(d, QLocale::FloatingPointShortest).toStdWString(); }, readReal);
    }
    static void exchangeFloat(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name, float& v)
    {
        exchange(s, n, name, v, [](float f) { return floatText(f).toStdWString(); }, [](const std::wstring& text, float* out) {
            double read = 0;
            if (!readReal(text, &read))
                return false;
            // Texts just above the largest float still round to it; farther out is out of range.
            const double roundsToMax = double(FLT_MAX) + std::ldexp(1.0, 103);
            if (std::isfinite(read) && std::fabs(read) > double(FLT_MAX)) {
                if (std::fabs(read) >= roundsToMax)
                    return false;
                read = std::copysign(double(FLT_MAX), read);
            }
            *out = static_cast<float>(read);
            return true;
        });
    }
    static void exchangeString(const XmlPropExchangeState& s, XmlNode& n, const std::wstring& name,
                               std::wstring& v)
    {
        exchange(s, n, name, v, [](const std::wstring& text) { return text; },
                 [](const std::wstring& text, std::wstring* out) {
                     *out = text;
                     return true;
                 });
    }
};

// A section handle: shares the archive's state (direction) and the node it stands for.
class Section final : public IPropExchange
{
public:
    Section(StatePtr state, NodePtr node) : m_state(std::move(state)), m_node(std::move(node)) {}

    bool IsLoading() const override { return SectionOps::isLoading(*m_state); }
    IPropExchange* OpenSection(const std::wstring& name) override
    {
        return SectionOps::openSection(m_state, *m_node, name);
    }
    IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) override
    {
        return SectionOps::enumerate(m_state, *m_node, path);
    }
    void ExchangeBool(const std::wstring& n, bool& v) override { SectionOps::exchangeBool(*m_state, *m_node, n, v); }
    void ExchangeInt(const std::wstring& n, int& v) override { SectionOps::exchangeInt(*m_state, *m_node, n, v); }
    void ExchangeUInt(const std::wstring& n, unsigned int& v) override
    {
        SectionOps::exchangeUInt(*m_state, *m_node, n, v);
    }
    void ExchangeDouble(const std::wstring& n, double& v) override
    {
        SectionOps::exchangeDouble(*m_state, *m_node, n, v);
    }
    void ExchangeFloat(const std::wstring& n, float& v) override { SectionOps::exchangeFloat(*m_state, *m_node, n, v); }
    void ExchangeString(const std::wstring& n, std::wstring& v) override
    {
        SectionOps::exchangeString(*m_state, *m_node, n, v);
    }

private:
    StatePtr m_state;
    NodePtr m_node;
};

// Positions are 1-based so that 0 can mean "no more".
class Enumerator final : public IPropExchangeEnumerator
{
public:
    Enumerator(StatePtr state, std::vector<NodePtr> sections)
        : m_state(std::move(state)), m_sections(std::move(sections))
    {
    }

    int StartPosition(int start, bool forward) override
    {
        m_forward = forward;
        const int count = static_cast<int>(m_sections.size());
        if (count == 0 || start < 0 || start > count)
            return 0;
        if (start == 0)
            return forward ? 1 : count;
        return start;
    }

    IPropExchange* NextSection(int& position) override
    {
        const int count = static_cast<int>(m_sections.size());
        if (position < 1 || position > count) {
            position = 0;
            return nullptr;
        }
        IPropExchange* section = new Section(m_state, m_sections[size_t(position - 1)]);
        position = m_forward ? (position < count ? position + 1 : 0) : position - 1;
        return section;
    }

private:
    StatePtr m_state;
    std::vector<NodePtr> m_sections;
    bool m_forward = true;
};

IPropExchange* SectionOps::openSection(const StatePtr& state, XmlNode& node, const std::wstring& name)
{
    NodePtr child = node.firstChild(name);
    if (!child) {
        child = std::make_shared<XmlNode>(name);
        // A loading archive hands out a detached empty section and stays as read.
        if (!state->loading)
            node.appendChild(child);
    }
    return new Section(state, std::move(child));
}

IPropExchangeEnumerator* SectionOps::enumerate(const StatePtr& state, const XmlNode& node,
                                               const std::wstring& path)
{
    std::vector<std::wstring> steps;
    for (size_t begin = 0; begin <= path.size();) {
        const size_t end = std::min(path.find(L'/', begin), path.size());
        if (end > begin)
            steps.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    std::vector<const XmlNode*> level{&node};
    std::vector<NodePtr> found;
    for (size_t step = 0; step < steps.size(); ++step) {
        found.clear();
        for (const XmlNode* parent : level) {
            for (const NodePtr& child : parent->children) {
                if (child->name == steps[step])
                    found.push_back(child);
            }
        }
        level.clear();
        for (const NodePtr& child : found)
            level.push_back(child.get());
    }
    if (steps.empty())
        found.clear();
    return new Enumerator(state, std::move(found));
}

// ---- reading -------------------------------------------------------------------------------

// Text directly inside an element. In an element with child sections, whitespace between
// the tags is layout and ignored; other text (character references, CDATA included) counts.
struct OpenElement
{
    NodePtr node;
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
    if (element.node->addValue(std::wstring(), XmlPropExchangeCodec::decodeText(text)))
        return true;
    reader.raiseError(QStringLiteral("the element text and an attribute both hold the unnamed value"));
    return false;
}

bool addAttributes(QXmlStreamReader& reader, XmlNode& node)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (!node.addValue(XmlPropExchangeCodec::decodeName(attribute.name()),
                           XmlPropExchangeCodec::decodeText(attribute.value()))) {
            reader.raiseError(QStringLiteral("the value \"%1\" is given twice").arg(attribute.name()));
            return false;
        }
    }
    return true;
}

bool startElement(QXmlStreamReader& reader, std::vector<OpenElement>& open)
{
    NodePtr node;
    if (open.empty()) {
        if (reader.name() != RootElement) {
            reader.raiseError(QStringLiteral("the root element is \"%1\", expected \"%2\"")
                                  .arg(reader.name(), RootElement));
            return false;
        }
        node = std::make_shared<XmlNode>();
    } else {
        if (open.size() >= size_t(MaxDepth)) {
            reader.raiseError(QStringLiteral("sections are nested deeper than %1 levels").arg(MaxDepth));
            return false;
        }
        node = std::make_shared<XmlNode>(XmlPropExchangeCodec::decodeName(reader.name()));
        open.back().node->appendChild(node);
        open.back().hasChildren = true;
    }
    if (!addAttributes(reader, *node))
        return false;
    open.push_back(OpenElement{std::move(node), {}, {}, false, false, false});
    return true;
}

void addCharacters(const QXmlStreamReader& reader, OpenElement& element)
{
    const QStringRef text = reader.text();
    element.allText += text;
    element.hasAnyText = true;
    if (!reader.isWhitespace() || reader.isCDATA()) {
        element.significantText += text;
        element.hasSignificantText = true;
    }
}

NodePtr parse(QXmlStreamReader& reader)
{
    reader.setNamespaceProcessing(false);
    std::vector<OpenElement> open;
    NodePtr root;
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
            startElement(reader, open);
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
    return reader.hasError() ? nullptr : root;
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
void writeText(QXmlStreamWriter& writer, const std::wstring& value, bool besideChildren)
{
    const QString text = XmlPropExchangeCodec::encodeText(value);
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

void writeStart(QXmlStreamWriter& writer, const XmlNode& node, bool isRoot)
{
    writer.writeStartElement(isRoot ? RootElement : XmlPropExchangeCodec::encodeName(node.name));
    for (const auto& value : node.values) {
        if (!value.first.empty())
            writer.writeAttribute(XmlPropExchangeCodec::encodeName(value.first),
                                  XmlPropExchangeCodec::encodeText(value.second));
    }
}

// Indentation stops growing at some depth so that the output stays linear in the tree size.
QString indentation(size_t depth)
{
    const int levels = int(std::min(depth, size_t(32)));
    return QLatin1Char('\n') + QString(levels * 2, QLatin1Char(' '));
}

// Depth-first without recursion, so any tree built through the interface can be written.
void writeTree(QXmlStreamWriter& writer, const XmlNode& root)
{
    struct Frame
    {
        const XmlNode* node;
        size_t next;
        bool indented;
    };
    std::vector<Frame> frames;
    const auto open = [&](const XmlNode& node) {
        writeStart(writer, node, frames.empty());
        const std::wstring* text = node.value(std::wstring());
        if (text)
            writeText(writer, *text, !node.children.empty());
        // Mixed content stays unindented: added layout would become part of the text.
        frames.push_back(Frame{&node, 0, text == nullptr});
    };
    open(root);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next < frame.node->children.size()) {
            const XmlNode& child = *frame.node->children[frame.next++];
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

} // namespace

// ---- the archive ---------------------------------------------------------------------------

XmlPropExchange::XmlPropExchange()
    : d(std::make_shared<XmlPropExchangeState>())
{
}

XmlPropExchange::~XmlPropExchange() = default;

bool XmlPropExchange::IsLoading() const
{
    return SectionOps::isLoading(*d);
}

void XmlPropExchange::setLoading(bool loading)
{
    d->loading = loading;
}

bool XmlPropExchange::loadData(const QByteArray& xml, QString* error)
{
    QXmlStreamReader reader(xml);
    NodePtr root = parse(reader);
    if (!root) {
        if (error)
            *error = positioned(reader);
        return false;
    }
    d->root = std::move(root);
    d->loading = true;
    return true;
}

bool XmlPropExchange::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray xml = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString parseError;
    if (loadData(xml, &parseError))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, parseError);
    return false;
}

QByteArray XmlPropExchange::data() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    writeTree(writer, *d->root);
    writer.writeEndDocument();
    return xml;
}

bool XmlPropExchange::saveFile(const QString& path, QString* error) const
{
    const QByteArray xml = data();
    QSaveFile file(path);
    // Unbuffered and written to the end, so that the call that fails (a disk that fills up
    // after a short write, say) is the one that tells the cause.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < xml.size();) {
        const qint64 count = file.write(xml.constData() + done, xml.size() - done);
        written = count > 0;
        done += count;
    }
    written = written && file.commit();
    if (!written && error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return written;
}

IPropExchange* XmlPropExchange::OpenSection(const std::wstring& name)
{
    return SectionOps::openSection(d, *d->root, name);
}

IPropExchangeEnumerator* XmlPropExchange::EnumerateSections(const std::wstring& path)
{
    return SectionOps::enumerate(d, *d->root, path);
}

void XmlPropExchange::ExchangeBool(const std::wstring& name, bool& value)
{
    SectionOps::exchangeBool(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeInt(const std::wstring& name, int& value)
{
    SectionOps::exchangeInt(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeUInt(const std::wstring& name, unsigned int& value)
{
    SectionOps::exchangeUInt(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeDouble(const std::wstring& name, double& value)
{
    SectionOps::exchangeDouble(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeFloat(const std::wstring& name, float& value)
{
    SectionOps::exchangeFloat(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeString(const std::wstring& name, std::wstring& value)
{
    SectionOps::exchangeString(*d, *d->root, name, value);
}

} // namespace pliv
