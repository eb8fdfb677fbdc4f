# Warnings and the moc work-around for C++20 headers shared by every target of the project.
function(lumora_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # moc before Qt 6.5.3 cannot parse <coroutine> and friends without this.
    set_target_properties(${target} PROPERTIES AUTOMOC_MOC_OPTIONS "-D_GLIBCXX_VISIBILITY=")
endfunction()

# Adds a folder's sources to the core library. Code includes headers by their path from the
# repository root; only the QML type registration, which includes headers by base name, sees
# each folder. QML files and resources are
# collected and added to the app's one QML module by lumora_finish_qml_module(), since
# qmlcachegen needs them added where the module is made.
function(lumora_sources)
    cmake_parse_arguments(ARG "" "" "SOURCES;QML_FILES;SINGLETONS;RESOURCES" ${ARGN})
    target_sources(lumora_core PRIVATE ${ARG_SOURCES})
    target_include_directories(lumora_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(kind QML_FILES SINGLETONS RESOURCES)
        foreach(file IN LISTS ARG_${kind})
            set_property(GLOBAL APPEND PROPERTY LUMORA_${kind} "${folder}/${file}")
        endforeach()
    endforeach()
endfunction()

function(lumora_finish_qml_module)
    get_property(qml GLOBAL PROPERTY LUMORA_QML_FILES)
    get_property(singletons GLOBAL PROPERTY LUMORA_SINGLETONS)
    get_property(resources GLOBAL PROPERTY LUMORA_RESOURCES)
    foreach(file IN LISTS singletons)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    qt_target_qml_sources(lumora_core QML_FILES ${singletons} ${qml} RESOURCES ${resources})
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, so a new part of a
# folder joins the build without editing its parent.
function(lumora_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
