#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"

namespace QUtil {

bool variantToString(const QVariant& value, QString& text)
{
    Q_UNUSED(value);
    text.clear();
    return false;
}

QString variantToString(const QVariant& value)
{
    QString text;
    variantToString(value, text);
    return text;
}

bool stringToVariant(const QString& text, QVariant::Type type, const char* typeName, QVariant& result,
                     const QVariant& current)
{
    Q_UNUSED(text); Q_UNUSED(type); Q_UNUSED(typeName); Q_UNUSED(result); Q_UNUSED(current);
    return false;
}

bool userVariantToString(const QVariant& value, QString& text)
{
    Q_UNUSED(value); Q_UNUSED(text);
    return false;
}

bool userVariantFromString(QVariant& value, const QString& text)
{
    Q_UNUSED(value); Q_UNUSED(text);
    return false;
}

QString policyToString(QSizePolicy::Policy policy)
{
    return QString::number(int(policy));
}

bool setProperty(const QObject* obj, const QString& name, const QString& text)
{
    Q_UNUSED(obj); Q_UNUSED(name); Q_UNUSED(text);
    return false;
}

bool setProperty(const QObject* obj, const QString& name, const QVariant& value)
{
    Q_UNUSED(obj); Q_UNUSED(name); Q_UNUSED(value);
    return false;
}

} // namespace QUtil
