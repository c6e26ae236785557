# The distribution's hardening for everything we build: buffer-overflow checks
# (they need optimisation, so not in the -O0 sanitizer build), a stack
# protector, read-only relocations bound at start, position-independent code.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
