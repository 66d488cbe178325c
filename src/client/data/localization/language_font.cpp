/*
 * Reads the required list of files from which Font() builds the font.
 */
#include "client/data/localization/language_font.h"

#include "base/type.h"

void LanguageFont::Describe(base::Type<LanguageFont>& type)
{
    type.RequiredField("Files", &LanguageFont::Files);
}
