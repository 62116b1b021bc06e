#include "testobjects.h"

QDataStream& operator<<(QDataStream& stream, const Tag& tag)
{
    return stream << tag.text;
}

QDataStream& operator>>(QDataStream& stream, Tag& tag)
{
    return stream >> tag.text;
}

void registerTestTypes()
{
    qRegisterMetaType<Tag>();
    qRegisterMetaTypeStreamOperators<Tag>("Tag");
}
