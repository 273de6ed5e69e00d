{ The peer of the XML stock-list benchmark: Free Pascal's own dataset (TBufDataset) loads a data
  packet in the XML form. Prints the rows, the load time in ms and the growth of the peak memory
  in KB. }
program fpc_stock_loader;
{$mode objfpc}{$H+}
uses SysUtils, Classes, DB, BufDataset, XMLDatapacketReader;

function StatusKb(const Key: string): Int64;
var F: TStringList; I: Integer; S: string;
begin
  Result := -1;
  F := TStringList.Create;
  try
    F.LoadFromFile('/proc/self/status');
    for I := 0 to F.Count - 1 do
      if Pos(Key, F[I]) = 1 then begin
        S := Trim(Copy(F[I], Length(Key) + 1, MaxInt));
        Result := StrToInt64(Copy(S, 1, Pos(' ', S) - 1));
      end;
  finally
    F.Free;
  end;
end;

var DS: TBufDataset; Before: Int64; T: QWord;
begin
  Before := StatusKb('VmRSS:');
  T := GetTickCount64;
  DS := TBufDataset.Create(nil);
  DS.LoadFromFile(ParamStr(1), dfXML);
  T := GetTickCount64 - T;
  WriteLn(DS.RecordCount, ' ', T, ' ', StatusKb('VmHWM:') - Before);
  DS.Free;
end.
