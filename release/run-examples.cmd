@echo off
rem Runs every program of the suite on the example inputs, one after another
rem as a user would, in a scratch folder whose path it prints. Ends with the
rem number of programs that did not end with status 0.
setlocal
set "here=%~dp0"
set "PATH=%here%bin;%PATH%"
set "work=%TEMP%\meshprep-examples-%RANDOM%%RANDOM%"
mkdir "%work%"
if not exist "%work%\" exit /b 1
copy /y "%here%examples\*" "%work%" >nul
cd /d "%work%"
set failures=0

rem Amira imports: a tetra mesh to a keyword file, triangles and a surface to OFF and BYU.
call :run fennarik tetra.hmascii -o tetra.k
call :run bevalin triangles.hmascii -o triangles.off
call :run lumbrax surface.surf -o surface.off
call :run droskel surface.surf -o surface.byu
rem Keyword tools: renumber the tetra mesh, then work on the shells of a plate.
call :run wendimar tetra.k -nnum 1000 -enum 500 -eval 2 -o tetra-renumbered.k
call :run pelmora plate.k plate.nodes -num 10 -t 0.2 -val 3 -o new-shells.k
call :run quendle plate.k plate.nodes -v 7 -t 0.3 -o plate-edited.k
call :run varnoth plate.k plate-normals.vtk plate.nodes -num 2 -node 6 -thick 0.5 -o layers.k -nodeFile layers.nodes
rem Converters: OFF to BYU, keyword nodes to NIKE, VTK normals to a list.
call :run halvesk triangles.off -o triangles.byu
call :run jorvatin nodes.k -o nodes.nike
call :run skellion normals.vtk normals.txt

echo.
echo Outputs are in %work%:
dir /b "%work%"
exit /b %failures%

:run
echo $ %*
%*
set status=%errorlevel%
if "%status%"=="0" exit /b 0
echo (status %status%)
set /a failures+=1
exit /b 0
