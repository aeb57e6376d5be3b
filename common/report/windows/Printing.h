#pragma once

#include "report/windows/Output.h"

class QPrinter;

namespace report {

/// Finds the printer, asks the user if the options say so, and prints.
bool sendToPrinter(const Document& document, const PrintOptions& options);

/// Prints the pages and copies that the printer is set to. Throws `Failure`.
void printOn(QPrinter& printer, const Document& document);

} // namespace report
