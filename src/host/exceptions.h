// These return to their caller. The user's code gets the exception once the method has returned to the host.
#pragma once

void RaiseOutOfBoundsException(const char* message);
void RaiseNilObjectException(const char* message);
