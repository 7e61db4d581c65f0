# hv_exports(<target> <listfile>): the export table of the library, made from the one list of
# exported names (res/exports.txt; its header describes the format).
#
# Windows: writes HVCTRL32.gnu.def next to the DLL and links with it, so that the DLL exports
# exactly the listed names: plain names for the stdcall functions (the linker strips the
# "@bytes" that the compiler puts on them), the decorated names that the list writes decorated
# exported as written, cdecl names plain. MinGW's import library is then made from the same
# .def by dlltool, because the linker's own import library would carry the stripped names and
# a caller's stdcall reference (_Name@N) would not resolve against it. Other toolchains get
# HVCTRL32.def in the common syntax and HVCTRL32.lib (hv_exports_coff_implib).
#
# Linux: writes a version script that makes exactly the listed names global (decorated names
# plain, as the compiler names a stdcall function there) and everything else local, and builds
# with -fvisibility=hidden. The public header gives its declarations default visibility.
#
# Since the .so shows nothing but the list, a test that calls one of the library's internal
# routines (a layout function, DrawBevel) compiles that routine's source file into itself, next
# to the library it drives through the exports (hv_test_dir's INTERNAL).
#
# An alias line makes a second name for a function defined under another name: the .def
# exports it under both, and on Linux the linker defines the second symbol at the first.

# Parses <listfile> into the lists <prefix>_NAMES, _CONV, _BYTES, _TARGET (index-aligned;
# _BYTES is 0 for cdecl, _TARGET empty unless the line is an alias).
function(hv_exports_parse listfile prefix)
  file(STRINGS "${listfile}" lines)
  set(names "")
  set(convs "")
  set(bytes "")
  set(targets "")
  set(lineno 0)
  foreach(raw IN LISTS lines)
    math(EXPR lineno "${lineno} + 1")
    string(REGEX REPLACE "#.*$" "" line "${raw}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    list(GET fields 0 name)
    set(where "${listfile}:${lineno}")
    if(count LESS 2)
      message(FATAL_ERROR "${where}: '${line}' lacks a calling convention")
    endif()
    list(GET fields 1 conv)
    set(rest "")
    if(count GREATER 2)
      list(SUBLIST fields 2 -1 rest)
    endif()
    set(nbytes 0)
    if(conv STREQUAL "stdcall")
      list(LENGTH rest nrest)
      if(nrest EQUAL 0)
        message(FATAL_ERROR "${where}: stdcall name ${name} needs its argument bytes")
      endif()
      list(POP_FRONT rest nbytes)
      if(NOT nbytes MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${where}: '${nbytes}' is not a byte count")
      endif()
      math(EXPR rem "${nbytes} % 4")
      if(NOT rem EQUAL 0)
        message(FATAL_ERROR "${where}: stdcall arguments of ${name} come in 4-byte slots")
      endif()
    elseif(NOT conv STREQUAL "cdecl")
      message(FATAL_ERROR "${where}: calling convention '${conv}' is neither stdcall nor cdecl")
    endif()
    set(target "")
    list(LENGTH rest nrest)
    if(nrest EQUAL 2)
      list(GET rest 0 eq)
      list(GET rest 1 target)
      if(NOT eq STREQUAL "=")
        message(FATAL_ERROR "${where}: expected '= OtherName', found '${eq}'")
      endif()
    elseif(NOT nrest EQUAL 0)
      message(FATAL_ERROR "${where}: unexpected '${rest}'")
    endif()
    if(name MATCHES "^_([A-Za-z0-9_]+)@([0-9]+)$")
      if(NOT conv STREQUAL "stdcall" OR NOT CMAKE_MATCH_2 EQUAL nbytes)
        message(FATAL_ERROR "${where}: decorated ${name} must be stdcall ${CMAKE_MATCH_2}")
      endif()
    elseif(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${where}: '${name}' is not an exportable name")
    endif()
    if(name IN_LIST names)
      message(FATAL_ERROR "${where}: ${name} is listed twice")
    endif()
    list(APPEND names "${name}")
    list(APPEND convs "${conv}")
    list(APPEND bytes "${nbytes}")
    if(target STREQUAL "")
      list(APPEND targets "-")
    else()
      list(APPEND targets "${target}")
    endif()
  endforeach()
  # Every alias must name a listed function of the same convention.
  list(LENGTH names n)
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      list(GET targets ${i} target)
      if(target STREQUAL "-")
        continue()
      endif()
      list(GET names ${i} name)
      list(FIND names "${target}" j)
      if(j LESS 0)
        message(FATAL_ERROR "${listfile}: alias ${name} names ${target}, which is not listed")
      endif()
      list(GET convs ${i} c1)
      list(GET convs ${j} c2)
      list(GET bytes ${i} b1)
      list(GET bytes ${j} b2)
      if(NOT c1 STREQUAL c2 OR NOT b1 EQUAL b2)
        message(FATAL_ERROR "${listfile}: alias ${name} and ${target} differ in convention")
      endif()
    endforeach()
  endif()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
  set(${prefix}_CONV "${convs}" PARENT_SCOPE)
  set(${prefix}_BYTES "${bytes}" PARENT_SCOPE)
  set(${prefix}_TARGET "${targets}" PARENT_SCOPE)
endfunction()

# The symbol a listed name stands for in the objects, without the platform's underscore:
# "Name@N" for stdcall on Windows, "Name" for cdecl and for everything on Linux.
function(hv_exports_plain name var)
  if(name MATCHES "^_([A-Za-z0-9_]+)@[0-9]+$")
    set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${var} "${name}" PARENT_SCOPE)
  endif()
endfunction()

# Writes <content> to <file> only when it changed, so that a re-run of CMake relinks nothing.
function(hv_exports_write file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# Windows, for toolchains other than MinGW: <outname>.def in the common syntax (plain names,
# stdcall ones undecorated as the linker matches them; the decorated names as written;
# "Alias=Function") and the import library <outname>.lib in the common format. An import
# library made from a .def alone would import a stdcall function by its decorated name or
# under a cdecl symbol, so the LLVM linker makes this one as MSVC's would, by linking a stub
# DLL of the same exports: one empty function per listed function, with its convention and
# argument bytes, compiled by clang. The stub DLL itself is thrown away. Reads the list as its
# caller, hv_exports, parsed it (HVX_*).
function(hv_exports_coff_implib target outname bindir)
  find_program(HV_CLANG NAMES clang REQUIRED)
  find_program(HV_LLD_LINK NAMES lld-link REQUIRED)
  list(LENGTH HVX_NAMES n)
  math(EXPR last "${n} - 1")
  set(def "LIBRARY ${outname}.dll\nEXPORTS\n")
  set(stub "/* Generated by hv_exports: a stub of each function ${outname}.dll exports. */\n")
  foreach(i RANGE ${last})
    list(GET HVX_NAMES ${i} name)
    list(GET HVX_CONV ${i} conv)
    list(GET HVX_BYTES ${i} nbytes)
    list(GET HVX_TARGET ${i} alias)
    hv_exports_plain("${name}" plain)
    if(NOT alias STREQUAL "-")
      hv_exports_plain("${alias}" aplain)
      string(APPEND def "  ${name}=${aplain}\n")
      continue()
    endif()
    string(APPEND def "  ${name}\n")
    set(params "void")
    if(conv STREQUAL "stdcall")
      math(EXPR nparams "${nbytes} / 4 - 1")
      set(params "")
      foreach(p RANGE ${nparams})
        list(APPEND params "int a${p}")
      endforeach()
      list(JOIN params ", " params)
    endif()
    string(APPEND stub "void __${conv} ${plain}(${params}) {}\n")
  endforeach()
  set(deffile "${bindir}/${outname}.def")
  set(stubdir "${bindir}/${outname}_coff_stub")
  hv_exports_write("${deffile}" "${def}")
  hv_exports_write("${stubdir}/stub.c" "${stub}")
  set(implib "${bindir}/${outname}.lib")
  add_custom_command(OUTPUT "${implib}"
    COMMAND "${HV_CLANG}" --target=i686-pc-windows-msvc -ffreestanding -c stub.c -o stub.obj
    COMMAND "${HV_LLD_LINK}" /nologo /dll /noentry /nodefaultlib /machine:x86
            "/def:${deffile}" "/out:${outname}.dll" "/implib:${implib}" stub.obj
    DEPENDS "${deffile}" "${stubdir}/stub.c"
    WORKING_DIRECTORY "${stubdir}"
    COMMENT "Import library ${outname}.lib, common format, with the LLVM linker"
    VERBATIM)
  add_custom_target(${target}_coff_implib DEPENDS "${implib}")
  add_dependencies(${target} ${target}_coff_implib)
  set_property(TARGET ${target} PROPERTY HV_DEF_FILE "${deffile}")
  set_property(TARGET ${target} PROPERTY HV_COFF_IMPLIB "${implib}")
endfunction()

function(hv_exports target listfile)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${listfile}")
  hv_exports_parse("${listfile}" HVX)
  list(LENGTH HVX_NAMES n)
  set(indexes "")
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      list(APPEND indexes ${i})
    endforeach()
  endif()

  if(WIN32)
    get_target_property(outname ${target} OUTPUT_NAME)
    if(NOT outname)
      set(outname ${target})
    endif()
    set(def "LIBRARY ${outname}.dll\nEXPORTS\n")
    foreach(i IN LISTS indexes)
      list(GET HVX_NAMES ${i} name)
      list(GET HVX_CONV ${i} conv)
      list(GET HVX_BYTES ${i} nbytes)
      list(GET HVX_TARGET ${i} alias)
      hv_exports_plain("${name}" plain)
      set(suffix "")
      if(conv STREQUAL "stdcall")
        set(suffix "@${nbytes}")
      endif()
      # Name@N is what the linker matches against the object's _Name@N; --kill-at strips
      # the suffix from the exported name, and "== name" overrides it where the list wants
      # the decorated form itself.
      set(entry "  ${plain}${suffix}")
      if(NOT alias STREQUAL "-")
        hv_exports_plain("${alias}" aplain)
        string(APPEND entry " = ${aplain}${suffix}")
      endif()
      if(NOT plain STREQUAL name)
        string(APPEND entry " == ${name}")
      endif()
      string(APPEND def "${entry}\n")
    endforeach()

    get_target_property(bindir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT bindir)
      get_target_property(bindir ${target} BINARY_DIR)
    endif()
    set(gnudef "${bindir}/${outname}.gnu.def")
    hv_exports_write("${gnudef}" "${def}")

    get_filename_component(tooldir "${CMAKE_CXX_COMPILER}" DIRECTORY)
    string(REGEX MATCH "^(.*-)g\\+\\+" prefix_match "${CMAKE_CXX_COMPILER}")
    get_filename_component(prefix "${CMAKE_MATCH_1}" NAME)
    find_program(HV_DLLTOOL NAMES ${prefix}dlltool dlltool HINTS "${tooldir}" REQUIRED)

    target_sources(${target} PRIVATE "${gnudef}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${gnudef}")
    # A stdcall/cdecl mismatch between the list and the code must stop the link, not be
    # "fixed up" with a warning.
    target_link_options(${target} PRIVATE -Wl,--kill-at -Wl,--disable-stdcall-fixup)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${HV_DLLTOOL}" -k -d "${gnudef}" -D "${outname}.dll"
              -l "$<TARGET_LINKER_FILE:${target}>"
      COMMENT "Import library of ${outname}.dll from ${outname}.gnu.def"
      VERBATIM)

    hv_exports_coff_implib(${target} "${outname}" "${bindir}")
  else()
    set(script "{\n  global:\n")
    set(defsyms "")
    foreach(i IN LISTS indexes)
      list(GET HVX_NAMES ${i} name)
      list(GET HVX_TARGET ${i} alias)
      hv_exports_plain("${name}" plain)
      string(APPEND script "    ${plain};\n")
      if(NOT alias STREQUAL "-")
        hv_exports_plain("${alias}" aplain)
        list(APPEND defsyms "-Wl,--defsym,${plain}=${aplain}")
      endif()
    endforeach()
    string(APPEND script "  local: *;\n};\n")
    get_target_property(bindir ${target} BINARY_DIR)
    set(mapfile "${bindir}/${target}.map")
    hv_exports_write("${mapfile}" "${script}")
    target_compile_options(${target} PRIVATE -fvisibility=hidden $<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>)
    target_link_options(${target} PRIVATE "-Wl,--version-script=${mapfile}" ${defsyms})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${mapfile}")
  endif()
endfunction()
