# The floors of the app, each a static library with its own QML module. Code includes headers
# by their path from the repository root ("store/DataSave.h"), but the root is no include
# directory: each top folder is reached only through a directory of its own that holds one link
# named after it, and a library has that directory only for itself and the libraries it links.
# So an include of a floor the library does not link fails to compile.

get_filename_component(LUMORA_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# Sets out_var to the directory that exposes the top folder FOLDER as "FOLDER/...".
function(lumora_folder_include_dir folder out_var)
    set(dir ${CMAKE_BINARY_DIR}/floors/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${LUMORA_ROOT}/${folder} ${dir}/${folder} SYMBOLIC)
    set(${out_var} ${dir} PARENT_SCOPE)
endfunction()

# lumora_floor(FOLDER [URI uri] [LINKS targets...] [IMPORTS uris...]
#              SOURCES files... [QML_FILES files...] [SINGLETONS files...] [RESOURCES files...])
# Makes the library lumora_FOLDER from the files of the top folder FOLDER (the current source
# directory) and its subfolders, listed relative to it, and its QML module, Lumora.FOLDER unless
# URI names another. Resources keep their path under the module: qrc:/Lumora/FOLDER/sub/File.qml.
function(lumora_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "URI" "LINKS;IMPORTS;SOURCES;QML_FILES;SINGLETONS;RESOURCES")
    set(target lumora_${folder})
    if(NOT ARG_URI)
        set(ARG_URI Lumora.${folder})
    endif()
    string(REPLACE "." "/" module_dir ${ARG_URI})

    qt_add_library(${target} STATIC)
    lumora_target_defaults(${target})
    foreach(file IN LISTS ARG_SINGLETONS)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    # The modules of the linked floors hold the types this floor's C++ types name; the tools that
    # compile and check the QML find them under the build directory.
    set(dependencies "")
    foreach(link IN LISTS ARG_LINKS)
        if(link MATCHES "^lumora_(.+)$")
            list(APPEND dependencies Lumora.${CMAKE_MATCH_1})
        endif()
    endforeach()
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /
        NO_PLUGIN
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${module_dir}
        IMPORT_PATH ${CMAKE_BINARY_DIR}
        IMPORTS ${ARG_IMPORTS}
        DEPENDENCIES ${dependencies}
        SOURCES ${ARG_SOURCES}
        QML_FILES ${ARG_SINGLETONS} ${ARG_QML_FILES}
        RESOURCES ${ARG_RESOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    lumora_folder_include_dir(${folder} include_dir)
    target_include_directories(${target} PUBLIC ${include_dir})

    # The type registration that Qt 6.4 generates includes each QML type's header by its base
    # name, and nothing makes it use the path, so qt_add_qml_module makes the folder an include
    # directory of the whole library. That would let the folder's files include each other by
    # bare names; only the generated file gets the folders of the library's headers instead.
    get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
    list(REMOVE_ITEM dirs ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(TARGET ${target} PROPERTY INCLUDE_DIRECTORIES ${dirs})
    set(header_dirs "")
    foreach(file IN LISTS ARG_SOURCES)
        if(file MATCHES "\\.h$")
            get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${file} DIRECTORY)
            list(APPEND header_dirs ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${header_dirs}")
endfunction()
