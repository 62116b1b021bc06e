/*
 * Lets the tests register the tag type with one call.
 */
#include "testobjects.h"

void registerTestTypes()
{
    registerTagType();
}
