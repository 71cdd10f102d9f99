# SPDX-License-Identifier: GPL-3.0-or-later
# The code that the program and its modules both use - the loan maths, the settings, the
# widgets of platform and the pictures - is linked once, into the program, which exports its
# symbols; each module binds to them when it is loaded. So a class of that code is one class on
# both sides (its meta-object, its type information, its statics), and qobject_cast and catch
# work across the boundary.
#
# Each of those libraries is a static library <name>_code and an interface <name> that the
# others link. What the interface brings depends on the target being linked, by its property
# TARNWICK_SHARED_CODE:
#   unset     the static library, as any library (tarnwick-spread, the tests of the libraries);
#   PROVIDE   the whole static library, exported (the program, and a test or benchmark that
#             loads a module in its own process): tarnwick_provide_shared_code(<target>);
#   USE       the include folders only; the code is the program's (the modules).

set(tarnwick_shared_code_mode "$<TARGET_PROPERTY:TARNWICK_SHARED_CODE>")

# Makes the interface <name> over the static library <name>_code.
function(tarnwick_shared_code name)
    set(mode "${tarnwick_shared_code_mode}")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE
        "$<$<STREQUAL:${mode},>:${name}_code>"
        "$<$<STREQUAL:${mode},PROVIDE>:$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>>")
    target_include_directories(${name} INTERFACE
        "$<$<STREQUAL:${mode},USE>:$<TARGET_PROPERTY:${name}_code,INTERFACE_INCLUDE_DIRECTORIES>>")
endfunction()

# The executable <target> carries all of the shared code and exports it, so that a module
# loaded into it finds every symbol it needs, including those the program itself never calls.
function(tarnwick_provide_shared_code target)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON TARNWICK_SHARED_CODE PROVIDE)
endfunction()
