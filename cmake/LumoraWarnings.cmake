# Warnings and the moc work-around for C++20 headers shared by every target of the project.
function(lumora_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # moc before Qt 6.5.3 cannot parse <coroutine> and friends without this.
    set_target_properties(${target} PROPERTIES AUTOMOC_MOC_OPTIONS "-D_GLIBCXX_VISIBILITY=")
endfunction()
