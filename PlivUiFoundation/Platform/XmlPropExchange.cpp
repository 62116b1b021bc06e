// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchange.h"

#include "XmlPropExchangeAccess_p.h"
#include "XmlPropExchangeCodec_p.h"
#include "XmlPropExchangeDocument_p.h"
#include "XmlPropExchangeValues_p.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pliv {

// Implements an archive as an in-memory tree of named nodes, which the Exchange calls fill while
// storing and read while loading. The archive, its section handles and its enumerators share one
// state object, whose flag sets the direction for them all, while each handle also shares
// ownership of its node. Loading parses XML into a new root and switches the direction; saving
// turns the current tree back into XML. The direct-access functions reach the state and node
// behind an interface pointer and report nothing for other implementations.
struct XmlPropExchangeState
{
    bool loading = false;
    XmlPropExchangeNode::Ptr root = std::make_shared<XmlPropExchangeNode>();
    // Goes up when the direction flips or a new tree is loaded, so a remembered count that differs
    // shows that one of these has happened since.
    std::uint64_t generation = 0;
};

namespace {

using StatePtr = std::shared_ptr<XmlPropExchangeState>;
using NodePtr = XmlPropExchangeNode::Ptr;

// The stored form is text in both directions. While loading, a name the node lacks skips the
// conversion, which is what leaves the caller's value alone.
template <typename T>
void exchange(const XmlPropExchangeState& state, XmlPropExchangeNode& node, const std::wstring& name, T& value)
{
    if (!state.loading)
        node.setValue(name, XmlPropExchangeValues::text(value));
    else if (const XmlPropExchangeText* text = node.value(name))
        XmlPropExchangeValues::read(*text, &value);
}

IPropExchange* openSection(const StatePtr& state, XmlPropExchangeNode& node, const std::wstring& name);
IPropExchangeEnumerator* enumerate(const StatePtr& state, const XmlPropExchangeNode& node, const std::wstring& path);

// A section handle: shares the archive's state (direction) and the node it stands for.
class Section final : public IPropExchange
{
public:
    Section(StatePtr state, NodePtr node, bool attached)
        : m_state(std::move(state)), m_node(std::move(node)), m_attached(attached)
    {
    }

    // The raw pointers add no owner, so a target must not outlive what keeps the state and node
    // alive.
    XmlPropExchangeAccess::Target target() const { return {m_state.get(), m_node.get(), m_attached}; }
    const StatePtr& state() const { return m_state; }
    const XmlPropExchangeNode& node() const { return *m_node; }

    // Read from the shared state, so a change of direction on the archive reaches handles that are
    // already open.
    bool IsLoading() const override { return m_state->loading; }
    IPropExchange* OpenSection(const std::wstring& name) override { return openSection(m_state, *m_node, name); }
    IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) override
    {
        return enumerate(m_state, *m_node, path);
    }
    void ExchangeBool(const std::wstring& name, bool& value) override { exchange(*m_state, *m_node, name, value); }
    void ExchangeInt(const std::wstring& name, int& value) override { exchange(*m_state, *m_node, name, value); }
    void ExchangeUInt(const std::wstring& name, unsigned int& value) override
    {
        exchange(*m_state, *m_node, name, value);
    }
    void ExchangeDouble(const std::wstring& name, double& value) override { exchange(*m_state, *m_node, name, value); }
    void ExchangeFloat(const std::wstring& name, float& value) override { exchange(*m_state, *m_node, name, value); }
    void ExchangeString(const std::wstring& name, std::wstring& value) override
    {
        exchange(*m_state, *m_node, name, value);
    }

private:
    StatePtr m_state;
    NodePtr m_node;
    // False just for the empty node made when a section is missing during loading, which belongs
    // to no tree.
    bool m_attached;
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
        // With three sections, start 0 gives 1 forward and 3 backward, while start 4 has already
        // been refused with 0.
        if (start == 0)
            return forward ? 1 : count;
        return start;
    }

    IPropExchange* NextSection(int& position) override
    {
        const int count = static_cast<int>(m_sections.size());
        // This also keeps the index position - 1 inside the vector.
        if (position < 1 || position > count) {
            position = 0;
            return nullptr;
        }
        IPropExchange* section = new Section(m_state, m_sections[size_t(position - 1)], true);
        // With three sections, forward runs 1, 2, 3, 0 and backward 3, 2, 1, 0; subtracting from 1
        // gives the end mark by itself.
        position = m_forward ? (position < count ? position + 1 : 0) : position - 1;
        return section;
    }

private:
    StatePtr m_state;
    // A list fixed when the enumerator is made: sections added to the tree later do not appear in
    // it.
    std::vector<NodePtr> m_sections;
    bool m_forward = true;
};

IPropExchange* openSection(const StatePtr& state, XmlPropExchangeNode& node, const std::wstring& name)
{
    NodePtr child = node.firstChild(name);
    bool attached = true;
    if (!child) {
        child = std::make_shared<XmlPropExchangeNode>(XmlPropExchangeText::fromWide(name));
        // A loading archive hands out a detached empty section and stays as read.
        attached = !state->loading;
        // While storing, the new node joins the tree at once, so values written through the handle
        // are part of the saved archive.
        if (attached)
            node.appendChild(child);
    }
    return new Section(state, std::move(child), attached);
}

// The sections under path, in archive order. Steps are compared where they stand in path, so
// a lookup builds no strings.
std::vector<NodePtr> sectionsUnder(const XmlPropExchangeNode& node, const std::wstring& path)
{
    std::vector<NodePtr> found; // an empty path finds nothing
    if (node.children.empty())
        return found;
    std::vector<const XmlPropExchangeNode*> parents{&node};
    // For "A/B" the first pass covers 0 to 1 and collects the A children, the second covers 2 to 3
    // and collects their B children, and begin 4 then ends the loop. A step without matches
    // empties parents and stops it early.
    for (size_t begin = 0; begin <= path.size() && !parents.empty();) {
        // The last step has no slash after it, so find returns npos and min cuts that to the
        // path's length.
        const size_t end = std::min(path.find(L'/', begin), path.size());
        // Empty steps are skipped, so "A//B/" finds the same as "A/B".
        if (end > begin) {
            // Matches of the previous step were just parents; the result holds those of the last
            // step.
            found.clear();
            for (const XmlPropExchangeNode* parent : parents) {
                for (const NodePtr& child : parent->children) {
                    if (child->name.equals(path.data() + begin, end - begin))
                        found.push_back(XmlPropExchangeNode::share(child));
                }
            }
            parents.clear();
            for (const NodePtr& child : found)
                parents.push_back(child.get());
        }
        begin = end + 1;
    }
    return found;
}

IPropExchangeEnumerator* enumerate(const StatePtr& state, const XmlPropExchangeNode& node, const std::wstring& path)
{
    return new Enumerator(state, sectionsUnder(node, path));
}

// What an enumerator would hand out, one handle after the other, without making either.
void visitSections(const StatePtr& state, const XmlPropExchangeNode& node, const std::wstring& path,
                   const XmlPropExchangeAccess::SectionVisitor& visitor)
{
    // The list is complete before the first visit, so sections the visitor adds are not visited in
    // this walk.
    for (NodePtr& found : sectionsUnder(node, path)) {
        // The handle lives on the stack for one visit, so the visitor must neither keep nor delete
        // the pointer.
        Section section(state, std::move(found), true);
        visitor.visit(visitor.context, &section);
    }
}

} // namespace

// ---- direct access -------------------------------------------------------------------------

struct XmlPropExchangeFriend
{
    static XmlPropExchangeState* state(XmlPropExchange& exchange) { return exchange.d.get(); }
    static const std::shared_ptr<XmlPropExchangeState>& sharedState(XmlPropExchange& exchange) { return exchange.d; }
};

namespace XmlPropExchangeAccess {

bool Target::isLoading() const
{
    return state->loading;
}

std::uint64_t Target::generation() const
{
    return state->generation;
}

// Exact types only: typeid of a class in an unnamed namespace compares by address.
Target target(IPropExchange* exchange)
{
    if (!exchange)
        return Target();
    const std::type_info& type = typeid(*exchange);
    if (type == typeid(Section))
        return static_cast<const Section*>(exchange)->target();
    if (type == typeid(XmlPropExchange)) {
        XmlPropExchangeState* state = XmlPropExchangeFriend::state(*static_cast<XmlPropExchange*>(exchange));
        // The archive itself stands for its root node, which is part of the tree.
        return Target{state, state->root.get(), true};
    }
    // Subclasses of XmlPropExchange also end here, because typeid compares the exact dynamic type.
    return Target();
}

// False means a null pointer or another implementation, with no visit made; true is returned even
// when no section matched.
bool forEachSection(IPropExchange* exchange, const std::wstring& path, const SectionVisitor& visitor)
{
    if (!exchange)
        return false;
    const std::type_info& type = typeid(*exchange);
    if (type == typeid(Section)) {
        const Section& section = *static_cast<const Section*>(exchange);
        visitSections(section.state(), section.node(), path, visitor);
        return true;
    }
    if (type == typeid(XmlPropExchange)) {
        const StatePtr& state = XmlPropExchangeFriend::sharedState(*static_cast<XmlPropExchange*>(exchange));
        // Held, so that the tree stays while it is walked even if the archive is reloaded.
        const NodePtr root = state->root;
        visitSections(state, *root, path, visitor);
        return true;
    }
    return false;
}

XmlPropExchangeText textOf(const QString& text)
{
    if (XmlPropExchangeCodec::isPlain(text.constData(), text.size()))
        return XmlPropExchangeText(text, true);
    return XmlPropExchangeText::fromWide(text.toStdWString());
}

} // namespace XmlPropExchangeAccess

// ---- the archive ---------------------------------------------------------------------------

XmlPropExchange::XmlPropExchange()
    : d(std::make_shared<XmlPropExchangeState>())
{
}

XmlPropExchange::~XmlPropExchange() = default;

bool XmlPropExchange::IsLoading() const
{
    return d->loading;
}

// The tree is kept, so values stored before a switch to loading can be read back after it.
void XmlPropExchange::setLoading(bool loading)
{
    if (d->loading != loading)
        ++d->generation;
    d->loading = loading;
}

bool XmlPropExchange::loadData(const QByteArray& xml, QString* error)
{
    // Parsed into a local first: on failure the old tree, direction and count stay as they were.
    NodePtr root = XmlPropExchangeDocument::read(xml, error);
    if (!root)
        return false;
    // Handles opened earlier keep their nodes of the old tree alive, yet follow the new direction.
    d->root = std::move(root);
    d->loading = true;
    ++d->generation;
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
    // readAll returns whatever it got even after a failure, so the error state has to be asked for
    // separately.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Collected apart so that the path can be put in front of it.
    QString parseError;
    if (loadData(xml, &parseError))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, parseError);
    return false;
}

QByteArray XmlPropExchange::data() const
{
    return XmlPropExchangeDocument::write(*d->root);
}

bool XmlPropExchange::saveFile(const QString& path, QString* error) const
{
    std::wstring name;
    // Checked before the file is opened, so a refusal leaves an existing file untouched.
    if (XmlPropExchangeDocument::findUnreadableName(*d->root, &name)) {
        if (error)
            *error = QStringLiteral("cannot write %1: the name \"%2...\" is longer than the %3 characters "
                                    "an archive can be read back with")
                         .arg(path, QString::fromStdWString(name.substr(0, 32)))
                         .arg(XmlPropExchangeDocument::MaxNameLength);
        return false;
    }
    const QByteArray xml = data();
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // keeps the old contents.
    QSaveFile file(path);
    // Unbuffered and written to the end, so that the call that fails (a disk that fills up
    // after a short write, say) is the one that tells the cause.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < xml.size();) {
        // A write may take fewer bytes than offered: if 4 of 10 go through, the next pass offers
        // the remaining 6. A count of 0 or -1 ends the loop as a failure.
        const qint64 count = file.write(xml.constData() + done, xml.size() - done);
        written = count > 0;
        done += count;
    }
    // After a failed write the commit is skipped, and the temporary file is discarded with the
    // object.
    written = written && file.commit();
    if (!written && error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return written;
}

IPropExchange* XmlPropExchange::OpenSection(const std::wstring& name)
{
    return openSection(d, *d->root, name);
}

IPropExchangeEnumerator* XmlPropExchange::EnumerateSections(const std::wstring& path)
{
    return enumerate(d, *d->root, path);
}

// The archive acts as its own top section: these calls look up the current root each time, so
// after a reload they address the new tree.
void XmlPropExchange::ExchangeBool(const std::wstring& name, bool& value)
{
    exchange(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeInt(const std::wstring& name, int& value)
{
    exchange(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeUInt(const std::wstring& name, unsigned int& value)
{
    exchange(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeDouble(const std::wstring& name, double& value)
{
    exchange(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeFloat(const std::wstring& name, float& value)
{
    exchange(*d, *d->root, name, value);
}

void XmlPropExchange::ExchangeString(const std::wstring& name, std::wstring& value)
{
    exchange(*d, *d->root, name, value);
}

} // namespace pliv
