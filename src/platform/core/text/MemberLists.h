#pragma once

// The only place that includes the preprocessor library: the enum name tables, the authored fields and the wire
// records all walk their lists of names through these two macros.
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

/// Expands entry(r, data, name) once for each name of the list, in order: MORVIK_FOR_EACH(ENTRY, CFoo, _a, _b).
/// The expansion cannot nest inside another MORVIK_FOR_EACH.
#define MORVIK_FOR_EACH(entry, data, ...) BOOST_PP_SEQ_FOR_EACH(entry, data, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

/// A name as a string literal, after its macros are expanded.
#define MORVIK_STRINGIZE(name) BOOST_PP_STRINGIZE(name)
