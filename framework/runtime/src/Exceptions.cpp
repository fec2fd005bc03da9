/*
 * Raises NilObjectException with the caller's text, out of line.
 */
#include "framework/runtime/Exceptions.h"

namespace rt {

void ThrowNilObjectException(const char* what) {
    throw NilObjectException(what);
}

}  // namespace rt
