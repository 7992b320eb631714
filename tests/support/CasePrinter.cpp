/*
 * Writes a test case as readable text for gtest's failure lines.
 */
#include "support/CasePrinter.h"

namespace testsupport
{

void printCase(std::ostream* out, std::string_view name, std::initializer_list<CaseField> fields)
{
    *out << name;
    // The first field opens the brace, later ones follow a comma.
    const char* separator = " {";
    for (const CaseField& field : fields)
    {
        *out << separator << field.label << ": " << field.value;
        separator = ", ";
    }
    if (fields.size() > 0)
        *out << '}';
}

} // namespace testsupport
