#include "XmlPropExchange.h"

namespace pliv {

struct XmlPropExchangeState
{
    bool loading = false;
};

namespace {

class EmptyEnumerator final : public IPropExchangeEnumerator
{
public:
    int StartPosition(int, bool) override { return 0; }
    IPropExchange* NextSection(int& position) override
    {
        position = 0;
        return nullptr;
    }
};

} // namespace

XmlPropExchange::XmlPropExchange()
    : d(std::make_shared<XmlPropExchangeState>())
{
}

XmlPropExchange::~XmlPropExchange() = default;

bool XmlPropExchange::IsLoading() const { return d->loading; }
void XmlPropExchange::setLoading(bool loading) { d->loading = loading; }

bool XmlPropExchange::loadData(const QByteArray&, QString* error)
{
    if (error)
        *error = QStringLiteral("not implemented yet");
    return false;
}

bool XmlPropExchange::loadFile(const QString& path, QString* error)
{
    Q_UNUSED(path);
    return loadData(QByteArray(), error);
}

QByteArray XmlPropExchange::data() const { return QByteArrayLiteral("<PropExchange/>\n"); }

bool XmlPropExchange::saveFile(const QString&, QString* error) const
{
    if (error)
        *error = QStringLiteral("not implemented yet");
    return false;
}

IPropExchange* XmlPropExchange::OpenSection(const std::wstring&)
{
    auto* section = new XmlPropExchange;
    section->setLoading(d->loading);
    return section;
}

IPropExchangeEnumerator* XmlPropExchange::EnumerateSections(const std::wstring&)
{
    return new EmptyEnumerator;
}

void XmlPropExchange::ExchangeBool(const std::wstring&, bool&) {}
void XmlPropExchange::ExchangeInt(const std::wstring&, int&) {}
void XmlPropExchange::ExchangeUInt(const std::wstring&, unsigned int&) {}
void XmlPropExchange::ExchangeDouble(const std::wstring&, double&) {}
void XmlPropExchange::ExchangeFloat(const std::wstring&, float&) {}
void XmlPropExchange::ExchangeString(const std::wstring&, std::wstring&) {}

} // namespace pliv
