#pragma once

#include "host/definitions.h"

// Rewrites a class's constants from name and value into the texts that the host wants, such as "Name = 7".
// A constant whose text cannot be allocated is taken out of the table.
void BuildConstantDeclarations(ClassDefinition& definition);
